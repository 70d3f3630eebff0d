#include "core/platform/registry.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Orvanti::platform::Component;
using Orvanti::platform::ComponentKind;
using Orvanti::platform::Label;
using Orvanti::platform::Registry;

struct Counter : Component {
    Label* Testo = nullptr;
    int taps = 0;
    void Conta() { ++taps; }
};

int described = 0;

void register_counter(Registry& r) {
    ++described;
    r.add<Counter>("Counter").label("Testo", &Counter::Testo).operation("Conta", &Counter::Conta);
}

void register_wrong_name(Registry& r) {
    r.add<Counter>("Other");
}

TEST(Registry, AKindAddedLaterIsDescribedOnceOnItsFirstLookup) {
    described = 0;
    Registry r;
    r.add_later("Counter", &register_counter);
    EXPECT_EQ(described, 0);
    const ComponentKind* kind = r.find("Counter");
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(described, 1);
    EXPECT_EQ(kind->name, "Counter");
    EXPECT_EQ(kind->labels.count("Testo"), 1u);
    auto c = kind->create();
    kind->operations.at("Conta")(*c);
    EXPECT_EQ(static_cast<Counter&>(*c).taps, 1);
    // Found again where it is, not described again.
    EXPECT_EQ(r.find("Counter"), kind);
    EXPECT_EQ(described, 1);
    EXPECT_EQ(r.find("Missing"), nullptr);
}

TEST(Registry, ARegistrationThatDoesNotAddItsOwnKindIsAFault) {
    Registry r;
    r.add_later("Counter", &register_wrong_name);
    EXPECT_THROW(r.find("Counter"), std::logic_error);
    Registry twice;
    twice.add<Counter>("Counter");
    EXPECT_THROW(twice.add_later("Counter", &register_counter), std::logic_error);
}

}  // namespace
