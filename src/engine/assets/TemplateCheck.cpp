/*
 * Builds the templates of the running engine one after another and collects what goes wrong
 * instead of stopping at the first error. Whole templates are built first, which also records the
 * pieces they use. Only then can the pieces that nothing used be told apart and built by
 * themselves. `Try` turns a thrown content error into an entry of the result.
 */
#include "engine/assets/TemplateCheck.h"

#include "engine/Engine.h"
#include "engine/assets/Blueprint.h"
#include "engine/assets/Instancing.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/base/ContentError.h"

#include <functional>

namespace {

class Checker {
public:
    TemplateCheck Run() {
        // Broken styles end the check with that one problem.
        if (!Try([&] { library.GetStyles(); }))
            return result;

        std::vector<std::string> pieces;
        for (const std::string& key : library.Keys()) {
            Try([&] {
                if (IsPiece(key))
                    pieces.push_back(key);
                else
                    Build(key);
            });
        }
        // `used` keeps growing in this pass, so a piece that an earlier one has drawn in is
        // skipped here as well.
        for (const std::string& key : pieces)
            if (!IsInKit(key) && !used.contains(key))
                Try([&] { Build(key); });
        return result;
    }

private:
    static bool IsInKit(std::string_view key) { return key.starts_with("Kit/"); }

    // The markup is asked for before the key is tested, so that kit files are parsed too. With the
    // two sides swapped, a malformed kit file that nothing uses would go unnoticed.
    bool IsPiece(std::string_view key) const { return library.GetMarkup(key).name == "Template" || IsInKit(key); }

    // Other exceptions pass through. Problems form a set, so a fault that several templates run
    // into is listed once.
    bool Try(const std::function<void()>& step) {
        try {
            step();
            return true;
        } catch (const ContentError& error) {
            result.problems.insert(error.what());
            return false;
        }
    }

    void Build(std::string_view key) {
        Blueprint& blueprint = library.GetBlueprint(key);
        // Noted before the instance is built, so the pieces count as used even when building
        // throws.
        for (const Blueprint::Scope& scope : blueprint.scopes)
            used.insert(scope.key);
        result.implying.insert(result.implying.end(), blueprint.implying.begin(), blueprint.implying.end());

        std::vector<std::string> problems;
        BuildInstance(blueprint, Engine::Current().Scene(), &problems)->Destroy();
        result.problems.insert(problems.begin(), problems.end());
    }

    TemplateLibrary& library = Engine::Current().Templates();
    std::set<std::string> used;
    TemplateCheck result;
};

} // namespace

TemplateCheck TemplateCheck::Run() {
    return Checker().Run();
}
