// A clean application on the headless backend and a scripted clock, for window tests.
#pragma once
#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/widgets.h"

namespace platform {

struct UiTest : ::testing::Test {
    ScriptedClock clock{1000, 1};
    ScopedClock scopedClock{clock};
    HeadlessBackend backend{&clock};
    UiTest() { App().Reset(); }
    ~UiTest() override { App().Reset(); }

    // The first control under `root` of type T whose caption is `caption`.
    template <class T>
    static T* Find(Control& root, const std::string& caption) {
        for (Control* c : root.Children()) {
            if (auto* t = dynamic_cast<T*>(c); t && t->Caption() == caption) return t;
            if (T* t = Find<T>(*c, caption)) return t;
        }
        return nullptr;
    }
};

}  // namespace platform
