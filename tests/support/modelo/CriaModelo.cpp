// Builds the template database that the database tests copy: run by the build whenever the
// update steps change.
#include "tests/support/BancoTeste.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <arquivo.fdb>\n", argv[0]);
        return 2;
    }
    try {
        teste::constroiModeloEsquema(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
