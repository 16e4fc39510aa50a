/*
 * Sleeps before each test of consent and address, so even a session that is ready at once waits 10
 * seconds.
 */
#include "zrktwinclient/OrbiskStrategy.h"

#include "platform/ZRTools/OrbiskReport.h"
#include "platform/ZRTools/ZRConfigSys.h"

bool OrbiskStrategy::StrategyReady()
{
    return ZRConfigSys::IsAgreeUserExperiencePlan() && OrbiskReport::GetFormStrategyBaseUrl();
}

void OrbiskStrategy::run()
{
    do {
        QThread::msleep(kPauseMilliseconds);
    } while (!StrategyReady());
    quit();
}

#include "moc_OrbiskStrategy.cpp"
