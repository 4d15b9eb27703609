// A runtime over scene data given inline, for the engine's own tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/runtime.h"

namespace engine::test {

class RuntimeTest : public ::testing::Test {
  protected:
    // Loads the JSON text as one scene file; the test fails on any load error.
    void load(const std::string& json) {
        LoadResult r = parseSceneFile("test.json", json, library);
        library.validate(r.errors);
        library.layout();
        for (const auto& e : r.errors) ADD_FAILURE() << e;
        runtime = std::make_unique<Runtime>(library);
        runtime->diagnostics().setSink([](const std::string&) {});
    }
    void TearDown() override {
        if (runtime && !expectErrors)
            for (const auto& e : runtime->diagnostics().errors()) ADD_FAILURE() << "runtime error: " << e;
    }
    Clip& addToStage(const std::string& symbol, const std::string& name = "root") {
        auto c = runtime->create(symbol, name);
        Clip& ref = *c;
        runtime->stage().addChild(std::move(c));
        return ref;
    }
    void tap(Point p) {
        runtime->pointerDown(p);
        runtime->pointerUp(p);
    }

    SceneLibrary library;
    std::unique_ptr<Runtime> runtime;
    bool expectErrors = false;
};

}  // namespace engine::test
