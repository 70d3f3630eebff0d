#pragma once
// The one table of interface texts shared by the three dictionaries: every
// Italian text (which is its own key) with its English, Spanish and French form.
#include <span>
#include <string>
#include <string_view>

namespace Orvanti::Traduttore::Lingue {

struct Voce_dizionario {
    std::string_view key;
    std::string_view english;
    std::string_view spanish;
    std::string_view french;
};

// All entries, in table order.
std::span<const Voce_dizionario> Voci_dizionario();

// The `language` text of the entry whose key equals `label` exactly, or
// `label` unchanged when no key does.
std::string translate(const std::string& label, std::string_view Voce_dizionario::*language);

}  // namespace Orvanti::Traduttore::Lingue
