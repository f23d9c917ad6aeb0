// Builds the schema of a new database by every update step and writes its backup and, when asked,
// the database file itself, which the program ships beside itself: a first start copies the file
// (or restores the backup, for an engine that cannot open it) instead of running the steps.
#include "dbupdate/AtualizadorBanco.h"
#include "shell/db/Conexao.h"
#include "shell/inicio/InicioSistema.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "uso: %s <copia.fbk> [<banco.fdb>]\n", argv[0]);
        return 2;
    }
    try {
        const QString destino = QString::fromLocal8Bit(argv[1]);
        QTemporaryDir pasta;
        db::Conexao::Parametros p;
        p.banco = pasta.filePath(QStringLiteral("esquema.fdb"));
        // Restored without forced writes: the program turns them on once the restore is done.
        p.escritaForcada = false;
        db::Conexao::criarBanco(p);
        {
            db::Conexao c;
            c.conectar(p);
            const dbupdate::RelatorioAtualizacao r =
                dbupdate::AtualizadorBanco(c, dbupdate::passosDoSistema()).executar();
            if (!r.ok()) {
                std::fprintf(stderr, "%s\n", qPrintable(r.linhasFalhas().join(QLatin1Char('\n'))));
                return 1;
            }
        }
        // Written aside and renamed: a build stopped halfway leaves no partial copy to ship.
        const QString parcial = destino + QStringLiteral(".parcial");
        QFile::remove(parcial);
        db::Conexao::copiarBanco(p, parcial);
        QFile::remove(destino);
        if (!QFile::rename(parcial, destino)) {
            std::fprintf(stderr, "não foi possível gravar %s\n", argv[1]);
            return 1;
        }
        if (argc == 3) {
            const QString pronto = QString::fromLocal8Bit(argv[2]);
            QFile::remove(pronto);
            // Written aside and renamed too, once the engine has let go of the file.
            if (const QString erro = shell::copiaArquivo(p.banco, pronto); !erro.isEmpty()) {
                std::fprintf(stderr, "não foi possível gravar %s: %s\n", argv[2], qPrintable(erro));
                return 1;
            }
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
