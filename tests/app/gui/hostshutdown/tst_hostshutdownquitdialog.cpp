// Qt Quick Test of the quit prompt that offers to shut the streamed host down, in a real window
// on an Xvfb of the test's own. No host is remembered, so a shutdown reports that at once.
#include "quicktestmain.h"

int main(int argc, char** argv)
{
    QuickTestSetup setup(QStringLiteral("hostshutdown"));
    return runQuickTestOnXvfb(argc, argv, "tst_hostshutdownquitdialog", HOSTSHUTDOWN_QML_DIR, &setup, QSize(1280, 800));
}
