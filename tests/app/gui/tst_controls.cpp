// Qt Quick Test of the shared screen controls (module Corvantis.Controls) in a real window on
// an Xvfb of the test's own, with the program's own type registrations and Material style.
// The QML cases are under controls/; the screenshot sheets go to build/test-artifacts/.
#include "quicktestmain.h"

int main(int argc, char** argv)
{
    QuickTestSetup setup;
    setup.onEngine = [](QQmlContext* context) {
        // What the run was given: the cases check the dialogs against it.
        context->setContextProperty(QStringLiteral("desktopGiven"),
                                    qEnvironmentVariableIntValue("HAS_DESKTOP_ENVIRONMENT") != 0);
        // The theme the behaviour cases start in, so that each runs in both.
        context->setContextProperty(QStringLiteral("modernRun"), qEnvironmentVariableIntValue("CORVANTIS_TEST_MODERN") != 0);
    };
    return runQuickTestOnXvfb(argc, argv, "tst_controls", CONTROLS_QML_DIR, &setup, QSize(1600, 1200));
}
