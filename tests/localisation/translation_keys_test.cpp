// A text meant to be translated that is not exactly a dictionary key stays
// Italian in every language, silently: the lookup gives such a text back
// unchanged. So every translated label of every layout, and every literal
// the code hands to a translation, must be a key. Texts that read the same
// in every language (formulas, arrows, language names) are plain labels and
// are never handed to a translation, so none is excused here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/localisation/app_words.hpp"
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

bool is_app_word(std::string_view text) {
    for (const auto& w : Orvanti::localisation::app_words())
        if (w.key == text) return true;
    return false;
}

// The labels the dictionaries do not have come from the app's own table,
// whose lookup gives back unchanged a text that is not one of its keys.
TEST(TranslationKeys, EveryWordedLabelOfALayoutIsAKeyOfTheAppsWords) {
    for (const auto& layout : Orvanti::screens::all_layouts()) {
        for (const auto& component : layout.components) {
            if (component.kind != "AppWordsText") continue;
            for (const auto& [field, part_name] : component.refs) {
                const auto* part = layout.part(part_name);
                ASSERT_NE(part, nullptr) << layout.name << "." << part_name;
                EXPECT_TRUE(is_app_word(part->text))
                    << layout.name << "." << part_name << ": \"" << part->text
                    << "\" is not a key of the app's words";
            }
        }
    }
}

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// C++ source as the scan needs it: names, string literals (adjacent ones
// joined, the escapes the sources use undone) and punctuation; comments and
// character literals dropped.
struct Token {
    enum Kind { Name, String, Punct } kind;
    std::string text;
};

bool name_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

std::vector<Token> tokens(const std::string& code) {
    std::vector<Token> out;
    std::size_t i = 0;
    const auto skip_quoted = [&](char quote, std::string* text) {
        for (++i; i < code.size() && code[i] != quote; ++i) {
            char c = code[i];
            if (c == '\\' && i + 1 < code.size()) {
                c = code[++i];
                if (c == 'n') c = '\n';
                if (c == 't') c = '\t';
            }
            if (text != nullptr) *text += c;
        }
        ++i;
    };
    while (i < code.size()) {
        const char c = code[i];
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            ++i;
        } else if (code.compare(i, 2, "//") == 0) {
            i = std::min(code.find('\n', i), code.size());
        } else if (code.compare(i, 2, "/*") == 0) {
            i = std::min(code.find("*/", i), code.size() - 2) + 2;
        } else if (c == '\'') {
            skip_quoted('\'', nullptr);
        } else if (c == '"') {
            if (out.empty() || out.back().kind != Token::String) out.push_back({Token::String, ""});
            skip_quoted('"', &out.back().text);
        } else if (name_char(c)) {
            const std::size_t start = i;
            while (i < code.size() && name_char(code[i])) ++i;
            out.push_back({Token::Name, code.substr(start, i - start)});
        } else {
            const bool pair =
                i + 1 < code.size() && (code.compare(i, 2, "::") == 0 || code[i + 1] == '=');
            out.push_back({Token::Punct, code.substr(i, pair ? 2 : 1)});
            i += pair ? 2 : 1;
        }
    }
    return out;
}

// Every text a call to a translating function receives as a literal, or as
// a named constant defined by a literal: in the same file, or anywhere for
// a qualified name (a class's constant).
std::map<std::string, std::string> translated_literals(const std::vector<fs::path>& files) {
    using Constants = std::multimap<std::string, std::string>;  // name -> a literal it is given
    std::map<fs::path, std::vector<Token>> sources;
    std::map<fs::path, Constants> local;
    Constants everywhere;
    for (const fs::path& f : files) {
        const std::vector<Token>& t = sources[f] = tokens(read(f));
        for (std::size_t i = 0; i + 3 < t.size(); ++i) {
            if (t[i].kind == Token::Name && t[i + 1].text == "=" &&
                t[i + 2].kind == Token::String && t[i + 3].text == ";") {
                local[f].emplace(t[i].text, t[i + 2].text);
                everywhere.emplace(t[i].text, t[i + 2].text);
            }
        }
    }
    // Traduzione itself, and the small wrappers the components put around it.
    const std::set<std::string> translating = {"Traduzione", "translate", "translated"};
    std::map<std::string, std::string> found;  // text -> the file that translates it
    for (const auto& [file, t] : sources) {
        const std::string where = file.filename().string();
        for (std::size_t i = 0; i + 1 < t.size(); ++i) {
            if (t[i].kind != Token::Name || !translating.count(t[i].text) || t[i + 1].text != "(")
                continue;
            int depth = 0;
            for (std::size_t k = i + 1; k < t.size(); ++k) {
                if (t[k].text == "(") ++depth;
                if (t[k].text == ")" && --depth == 0) break;
                if (t[k].kind == Token::String) found.emplace(t[k].text, where);
                if (t[k].kind != Token::Name) continue;
                const Constants& in = t[k - 1].text == "::" ? everywhere : local[file];
                const auto [first, last] = in.equal_range(t[k].text);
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
