/*
 * Builds the layout of the developer panel as one chained declaration. Labels and elements come
 * first, and components are then wired to them through name pairs. A single control starts the
 * self-test by tapping the component that refers to the three test elements. A loop then adds a
 * caption and a control per store size, and these share one capture component.
 */
#include "core/screens/layout_builder.hpp"
#include "core/screens/screen_layout.hpp"
#include "core/store_screenshots/store_sizes.hpp"

namespace Orvanti::screens {

// The self-test drives its own instances of the solvers and the verifier,
// carried by elements of the panel, exactly as the screens' controls would.
ScreenLayout developer_panel_layout() {
    LayoutBuilder b(std::string{developer_panel});
    // References give the name of the carrying element, not the component id: the classic test
    // points at "risolutore_classiche_test", while the solver's id is "risolvi_classiche".
    // Controls work the other way and give the id, as "testa" does with "test". Renaming either
    // one means changing its users here too.
    b.element("risolutore_classiche_test")
        .component("risolvi_classiche", "Risolvi_proporzioni", {}, "risolutore_classiche_test")
        .element("risolutore_continue_test")
        .component("risolvi_continue", "Risolvi_proporzioni_continue", {},
                   "risolutore_continue_test")
        .label("test_a")
        .label("test_b")
        .label("test_c")
        .label("test_d")
        .label("test_risultato")
        .element("verificatore_test")
        .component("verifica", "Verifica_proporzioni",
                   {{"Esterno_sx_text", "test_a"},
                    {"Interno_sx_text", "test_b"},
                    {"Interno_dx_text", "test_c"},
                    {"Esterno_dx_text", "test_d"},
                    {"Risultato", "test_risultato"}},
                   "verificatore_test")
        .element("test_classiche")
        .component("test_classiche", "Test_proporzioni_classiche",
                   {{"risolvi_proporzioni", "risolutore_classiche_test"}}, "test_classiche")
        .element("test_continue")
        .component("test_continue", "Test_proporzioni_continue",
                   {{"risolvi_proporzioni_continue", "risolutore_continue_test"}}, "test_continue")
        .element("test_verifica")
        .component("test_verifica", "Test_verifica_proporzioni",
                   {{"verifica_proporzioni", "verificatore_test"}, {"Risultato", "test_risultato"}},
                   "test_verifica")
        .component("test", "Test",
                   {{"Test_risolutore_proporzioni_classiche", "test_classiche"},
                    {"Test_risolutore_proporzioni_continue", "test_continue"},
                    {"Test_verifica_proporzioni", "test_verifica"}})
        .label("testa_testo", "Self-test")
        .control("testa", "testa_testo", "test", "Testa");
    // The screenshot tool's element is marked to outlive the screen loads of a run.
    b.element("cattura_screenshots")
        .component("cattura", "Cattura_screenshots_per_store",
                   {{"Oggetto_cattura_screenshots", "cattura_screenshots"}}, "cattura_screenshots");
    // The controls made here tap the same component and differ in the operation they ask of it, so
    // a new size in the table needs no change here.
    for (const store_screenshots::StoreSize& s : store_screenshots::store_sizes) {
        const std::string control(s.control);
        // The caption must be named exactly as the control names it, so both use control +
        // "_testo". Both also sit in the "cattura_screenshots" group and are shown or hidden with
        // that element.
        b.label(control + "_testo", std::string(s.label), "cattura_screenshots")
            .control(control, control + "_testo", "cattura", std::string(s.operation),
                     "cattura_screenshots");
    }
    return b.build();
}

}  // namespace Orvanti::screens
