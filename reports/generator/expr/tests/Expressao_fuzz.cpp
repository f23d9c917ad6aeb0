// libFuzzer entry: any bytes as a formula's text, built and read through every accessor. A crash,
// a leak, a hang or an exception other than the language's own error fails.
//
// "-escreve_sementes=DIR" writes the seed files (the texts of the tests' case tables) into DIR and ends.
#include "reports/generator/expr/tests/Casos.h"
#include "reports/generator/expr/tests/Exercita.h"

#include <QLocale>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void escreveSementes(const char *pasta)
{
    int n = 0;
    const auto escreve = [&](const relatorios::expr::casos::Caso &c) {
        const std::string nome = std::string(pasta) + "/caso" + std::to_string(n++);
        if (FILE *f = std::fopen(nome.c_str(), "wb")) {
            std::fwrite(c.texto, 1, std::strlen(c.texto), f);
            std::fclose(f);
        }
    };
    for (const auto &c : relatorios::expr::casos::kLinguagem)
        escreve(c);
    for (const auto &c : relatorios::expr::casos::kFuncoes)
        escreve(c);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    for (int i = 1; i < *argc; ++i) {
        const char *a = (*argv)[i];
        if (std::strncmp(a, "-escreve_sementes=", 18) == 0) {
            escreveSementes(a + 18);
            std::exit(0);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    relatorios::expr::casos::exercita(
        QByteArray(reinterpret_cast<const char *>(dados), static_cast<qsizetype>(tamanho)));
    return 0;
}
