// A text meant to be translated that is not exactly a dictionary key stays
// Italian in every language, silently: the lookup gives such a text back
// unchanged. So every translated label of every layout, and every literal
// the code hands to a translation, must be a key. Texts that read the same
// in every language (formulas, arrows, language names) are plain labels and
// are never handed to a translation, so none is excused here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "core/localisation/dizionario.hpp"
#include "core/screens/screen_layout.hpp"

namespace {

namespace fs = std::filesystem;

bool is_key(std::string_view text) {
    for (const auto& v : Orvanti::Traduttore::Lingue::Voci_dizionario())
        if (v.key == text) return true;
    return false;
}

TEST(TranslationKeys, EveryTranslatedLabelOfALayoutIsAKey) {
    int checked = 0;
    for (const auto& layout : Orvanti::screens::all_layouts()) {
        for (const auto& component : layout.components) {
            if (component.kind != "Traduttore_text") continue;
            for (const auto& [field, part_name] : component.refs) {
                const auto* part = layout.part(part_name);
                ASSERT_NE(part, nullptr) << layout.name << "." << part_name;
                ++checked;
                EXPECT_TRUE(is_key(part->text)) << layout.name << "." << part_name << ": \""
                                                << part->text << "\" is not a dictionary key";
            }
        }
    }
    EXPECT_GE(checked, 40) << "too few translated labels found: is Traduttore_text their kind?";
}

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The string literals in `code`, adjacent ones joined, escapes undone for
// the few the sources use.
std::vector<std::string> literals(const std::string& code) {
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)"(\s*"((?:[^"\\]|\\.)*)")*)re");
    static const std::regex piece(R"re("((?:[^"\\]|\\.)*)")re");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), literal);
         it != std::sregex_iterator(); ++it) {
        std::string text;
        const std::string whole = it->str();
        for (auto p = std::sregex_iterator(whole.begin(), whole.end(), piece);
             p != std::sregex_iterator(); ++p)
            text += (*p)[1].str();
        std::string unescaped;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\\' || i + 1 == text.size()) {
                unescaped += text[i];
                continue;
            }
            const char e = text[++i];
            unescaped += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        }
        out.push_back(unescaped);
    }
    return out;
}

// The text between the parenthesis at `open` and the one that closes it.
std::string argument(const std::string& code, std::size_t open) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (in_string) {
            if (c == '\\') ++i;
            if (c == '"') in_string = false;
            continue;
        }
        if (c == '"') in_string = true;
        if (c == '(') ++depth;
        if (c == ')' && --depth == 0) return code.substr(open + 1, i - open - 1);
    }
    return {};
}

// Every text a call to a translating function receives as a literal, or as
// a named constant defined by a literal: in the same file, or anywhere for
// a qualified name (a class's constant).
std::map<std::string, std::string> translated_literals(const std::vector<fs::path>& files) {
    using Constants = std::multimap<std::string, std::string>;  // name -> a literal it is given
    std::map<fs::path, std::string> sources;
    std::map<fs::path, Constants> local;
    Constants everywhere;
    static const std::regex constant(
        R"re(\b([A-Za-z_]\w*)\s*=\s*("(?:[^"\\]|\\.)*"(?:\s*"(?:[^"\\]|\\.)*")*)\s*;)re");
    for (const fs::path& f : files) {
        const std::string& code = sources[f] = read(f);
        for (auto it = std::sregex_iterator(code.begin(), code.end(), constant);
             it != std::sregex_iterator(); ++it) {
            const std::string text = literals((*it)[2].str()).front();
            local[f].emplace((*it)[1].str(), text);
            everywhere.emplace((*it)[1].str(), text);
        }
    }
    // Traduzione itself, and the small wrappers the components put around it.
    static const std::regex call(R"re(\b(Traduzione|translate|translated)\s*\()re");
    static const std::regex string_literal(R"re("(?:[^"\\]|\\.)*")re");
    static const std::regex name(R"re((::)?\b([A-Za-z_]\w*)\b)re");
    std::map<std::string, std::string> found;  // text -> the file that translates it
    for (const auto& [file, code] : sources) {
        const std::string where = file.filename().string();
        for (auto it = std::sregex_iterator(code.begin(), code.end(), call);
             it != std::sregex_iterator(); ++it) {
            const auto open = static_cast<std::size_t>(it->position() + it->length() - 1);
            const std::string arg = argument(code, open);
            for (const std::string& text : literals(arg)) found.emplace(text, where);
            const std::string names_only = std::regex_replace(arg, string_literal, "");
            for (auto n = std::sregex_iterator(names_only.begin(), names_only.end(), name);
                 n != std::sregex_iterator(); ++n) {
                const Constants& in = (*n)[1].matched ? everywhere : local[file];
                const auto [first, last] = in.equal_range((*n)[2].str());
                for (auto c = first; c != last; ++c) found.emplace(c->second, where);
            }
        }
    }
    return found;
}

TEST(TranslationKeys, EveryLiteralTheCodeTranslatesIsAKey) {
    std::vector<fs::path> files;
    for (const char* folder : {"core", "cli"}) {
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(PROPORZIONI_SOURCE_DIR) / folder)) {
            const std::string ext = entry.path().extension().string();
            // The layouts are data, checked above; their builder's `translated`
            // takes a part's name first.
            if (entry.path().parent_path().filename() == "screens") continue;
            if (ext == ".cpp" || ext == ".hpp") files.push_back(entry.path());
        }
    }
    const std::map<std::string, std::string> found = translated_literals(files);
    // The scan itself must see the texts it is here for.
    for (const char* known : {"Stato: Negato", "Invio segnalazione", "Ottieni la soluzione",
                              "Lingua selezionata: Italiano"})
        EXPECT_TRUE(found.count(known)) << "the scan missed \"" << known << "\"";
    for (const auto& [text, where] : found) {
        EXPECT_TRUE(is_key(text)) << where << ": \"" << text
                                  << "\" is translated but is not a dictionary key";
    }
}

}  // namespace
