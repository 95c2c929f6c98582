// What SonoBus (or whatever answers in its place) prints when asked for its audio inputs: the
// listing becomes the choices of the input menu and the name handed back to SonoBus, so each
// must be one line of the listing, shown whole and not twice.
#include "../fuzz_check.h"
#include "sonobus/sonobusmanager.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quietQt();
    const QString output = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList inputs = SonobusManager::parseInputDevices(output);
    const QStringList lines = output.split(QLatin1Char('\n'));
    QSet<QString> seen;
    for (const QString& input : inputs) {
        require(!input.isEmpty() && input == input.trimmed(), "an input name with blanks around it");
        // Shown in the menu as it stands.
        for (const char32_t c : input.toUcs4()) {
            require(QChar::category(c) != QChar::Other_Control && QChar::category(c) != QChar::Other_Format,
                    "an input name with a control or format character");
        }
        require(input.size() <= 256, "an input name over its limit");
        require(!seen.contains(input), "an input listed twice");
        seen.insert(input);
        bool found = false;
        for (const QString& line : lines) {
            if (line.trimmed() == input) {
                found = true;
                break;
            }
        }
        require(found, "an input that is no line of the listing");
    }
    // A listing read again from its own result, under a section heading, gives the same.
    if (!inputs.isEmpty()) {
        const QString again = QStringLiteral("Inputs (0):\n") + inputs.join(QLatin1Char('\n'));
        require(SonobusManager::parseInputDevices(again) == inputs, "a listing that reads differently the second time");
    }
    return 0;
}
