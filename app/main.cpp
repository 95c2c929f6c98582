#include <QCoreApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; i++) {
        if (!strcmp(argv[i], "--version")) {
            printf("Corvantis %s\n", CORVANTIS_VERSION);
            return 0;
        }
    }
    printf("Usage: corvantis [--help] [--version]\n");
    return 0;
}
