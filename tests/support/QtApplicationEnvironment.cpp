/*
 * Gives a test program its single Qt application object for as long as its tests run.
 */
#include "tests/support/QtApplicationEnvironment.h"

#include <QApplication>

namespace zr::test {

QtApplicationEnvironment::QtApplicationEnvironment(Kind kind) : kind_(kind) {}

QtApplicationEnvironment::~QtApplicationEnvironment() = default;

void QtApplicationEnvironment::SetUp()
{
    // Qt keeps using argc_ and argv_ after construction, so they are members and not locals.
    if (kind_ == Kind::Widgets)
        application_ = std::make_unique<QApplication>(argc_, argv_);
    else
        application_ = std::make_unique<QCoreApplication>(argc_, argv_);
}

void QtApplicationEnvironment::TearDown() { application_.reset(); }

}  // namespace zr::test
