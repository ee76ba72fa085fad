// How the inspector prints a field that refers to a component: each widget and the animator as
// its own header says, any other class by its object, an empty reference as null.
#include "engine/core/Inspect.h"

#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Inspect, ReferencesPrintWhatTheirClassSays) {
    World w;
    w.make_current();
    Object& o = w.create("Thing");
    auto& text = o.add<Text>();
    text.text = "hi";
    auto& slider = o.add<Slider>();
    slider.value = 0.25f;
    auto& button = o.add<Button>();
    button.interactable = false;
    auto& anim = o.add<Animator>();
    anim.set_int("n", 3);
    auto& image = o.add<Image>();

    const std::pair<Json, const char*> cases[] = {
        {inspect_value(Ref<Text>(text)), R"("hi")"},
        {inspect_value(Ref<Slider>(slider)), "0.25"},
        {inspect_value(Ref<Button>(button)), R"({"active":true,"interactable":false})"},
        {inspect_value(Ref<Animator>(anim)), R"({"n":3})"},
        {inspect_value(Ref<Image>(image)), R"({"name":"Thing","active":true})"},
        {inspect_value(Ref<Text>()), "null"},
        {inspect_value(Ref<Button>()), "null"},
        {inspect_value(Ref<Animator>()), "null"},
        {inspect_value(Ref<Image>()), "null"},
    };
    for (const auto& [got, want] : cases)
        EXPECT_EQ(got.dump(), want);
}

} // namespace
