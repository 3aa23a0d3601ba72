/*
 * Adds TLS to LoopbackServer by replacing how it speaks to one connection. The constructor first
 * puts a new key and certificate into an SSL context, then starts the server, whose worker thread
 * calls Exchange for each client. Connections share that one context.
 */
#pragma once

#include "support/LoopbackServer.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

/// A web server on this machine that speaks TLS with a certificate that it signed itself, which no client trusts
/// unless told to, and gives every request the same reply.
class TlsLoopbackServer {
public:
    explicit TlsLoopbackServer(std::string reply)
        : context(Certified()),
          server(std::move(reply), [this](int client, const std::string& answer) { Exchange(client, answer); }) {}

    std::string Url() const { return server.Url("https"); }

private:
    using Context = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

    static Context Certified() {
        Context context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
        const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
        // The version field counts from zero, so 2 means X.509 version 3.
        X509_set_version(certificate.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
        // Valid from an hour ago until an hour from now, in seconds.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_NAME* const name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, as a self-signed certificate needs. The signature
        // covers these fields, so signing comes after all of them are set.
        X509_set_issuer_name(certificate.get(), name);
        X509_set_pubkey(certificate.get(), key.get());
        if (!context || !key || X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0 ||
            SSL_CTX_use_certificate(context.get(), certificate.get()) != 1 ||
            SSL_CTX_use_PrivateKey(context.get(), key.get()) != 1)
            throw std::runtime_error("cannot make a certificate");
        // The context holds its own references to the key and certificate, so the local owners may
        // let go of theirs.
        return context;
    }

    void Exchange(int client, const std::string& reply) const {
        const std::unique_ptr<SSL, decltype(&SSL_free)> session(SSL_new(context.get()), SSL_free);
        // The session does not take over the socket; LoopbackServer closes it after the exchange.
        SSL_set_fd(session.get(), client);
        char request[4096];
        // A client that rejects the certificate breaks off the handshake and gets no reply.
        if (SSL_accept(session.get()) == 1 && SSL_read(session.get(), request, sizeof request) > 0)
            SSL_write(session.get(), reply.data(), static_cast<int>(reply.size()));
        SSL_shutdown(session.get());
    }

    const Context context;
    LoopbackServer server; // last, so that it stops before the context goes
};
