#pragma once

#include <gtest/gtest.h>

#include <memory>

class QCoreApplication;

namespace zr::test {

// The Qt application of a GoogleTest program, made before the first test
// and destroyed after the last. Register it once per program:
//   const auto* const kQt = ::testing::AddGlobalTestEnvironment(
//       new zr::test::QtApplicationEnvironment);
class QtApplicationEnvironment : public ::testing::Environment {
public:
    // Widgets: a QApplication; Core: a QCoreApplication (no display).
    enum class Kind { Widgets, Core };

    explicit QtApplicationEnvironment(Kind kind = Kind::Widgets);
    ~QtApplicationEnvironment() override;

    void SetUp() override;
    void TearDown() override;

private:
    Kind kind_;
    int argc_ = 1;
    char name_[16] = "zr-test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> application_;
};

}  // namespace zr::test
