#pragma once

#include <fmt/core.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

/// A web server on this machine that speaks TLS with a certificate that it signed itself, which no client trusts
/// unless told to, and gives every request the same reply.
class TlsLoopbackServer {
public:
    explicit TlsLoopbackServer(std::string reply) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
            getsockname(listener, generic, &size) != 0)
            throw std::runtime_error("cannot listen on loopback");
        port = ntohs(address.sin_port);
        setenv("no_proxy", "127.0.0.1", 1);
        Certify();
        worker = std::jthread([this, reply = std::move(reply)] { Serve(reply); });
    }

    ~TlsLoopbackServer() {
        shutdown(listener, SHUT_RDWR);
        worker = {};
        close(listener);
    }

    std::string Url() const { return fmt::format("https://127.0.0.1:{}/", port); }

private:
    void Certify() {
        const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
        X509_set_version(certificate.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_NAME* const name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        X509_set_pubkey(certificate.get(), key.get());
        if (!key || X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0 ||
            SSL_CTX_use_certificate(context.get(), certificate.get()) != 1 ||
            SSL_CTX_use_PrivateKey(context.get(), key.get()) != 1)
            throw std::runtime_error("cannot make a certificate");
    }

    void Serve(const std::string& reply) const {
        for (int client = 0; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
            const std::unique_ptr<SSL, decltype(&SSL_free)> session(SSL_new(context.get()), SSL_free);
            SSL_set_fd(session.get(), client);
            char request[4096];
            if (SSL_accept(session.get()) == 1 && SSL_read(session.get(), request, sizeof request) > 0)
                SSL_write(session.get(), reply.data(), static_cast<int>(reply.size()));
            SSL_shutdown(session.get());
        }
    }

    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    int port = 0;
    std::jthread worker;
};
