#pragma once

#include "shell/db/Conexao.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace teste {

// A fresh database in a temporary folder, removed at the end. Embedded by default; with the
// environment variable CORVANE_TESTE_SERVIDOR set (e.g. "localhost") it is created through that
// Firebird server, with CORVANE_TESTE_USUARIO and CORVANE_TESTE_SENHA.
class BancoTeste
{
public:
    enum class Conteudo
    {
        Vazio,
        Esquema
    };

    explicit BancoTeste(Conteudo conteudo = Conteudo::Esquema);
    ~BancoTeste();

    const db::Conexao::Parametros &parametros() const { return m_parametros; }
    const QString &pasta() const;
    // A new connection to this database (the caller owns it). Its lock waits end after 3 s, so a
    // test that holds a row in its own thread is refused instead of hanging.
    std::unique_ptr<db::Conexao> conectar() const;
    // A connection that waits for locks as the program's do: until the holder ends, a crossing
    // broken by the engine.
    std::unique_ptr<db::Conexao> conectarComoPrograma() const;
    static bool viaServidor();

private:
    std::unique_ptr<QTemporaryDir> m_pasta;
    db::Conexao::Parametros m_parametros;
    QString m_caminhoPasta;
};

// The schema built by every update step, copied for each BancoTeste (building it for every test
// would dominate the suite's time). The build keeps one, rebuilt when the steps change; a test
// program run without a current one builds its own once.
QString caminhoModeloEsquema();
// Builds that template into the file, embedded, without forced writes.
void constroiModeloEsquema(const QString &arquivo);

} // namespace teste
