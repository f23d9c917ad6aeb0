// The layer's own count of round trips against the wire's, counted by a relay between the
// connection and the server: the benchmarks rely on it, embedded too.
#include "shell/db/Conexao.h"
#include "shell/db/Medidas.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ReleContado.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using db::Conexao;

namespace {

TEST(IdasEVoltas, ContagemDaCamadaIgualADoFio)
{
    if (!teste::BancoTeste::viaServidor())
        GTEST_SKIP() << "conta as idas ao servidor: só com CORVANE_TESTE_SERVIDOR";
    teste::BancoTeste banco(teste::BancoTeste::Conteudo::Vazio);
    banco.conectar()->executarDireto(
        QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20), OBS BLOB SUB_TYPE "
                       "TEXT)"));
    teste::ReleContado rele(qEnvironmentVariable("CORVANE_TESTE_SERVIDOR"));
    Conexao::Parametros p = banco.parametros();
    p.banco = rele.banco(Conexao::caminhoArquivo(p.banco));
    Conexao cx;
    cx.conectar(p);
    int id = 0;
    const auto insere = [&] {
        cx.executar(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (:ID, 'A')"),
                    {{QStringLiteral("ID"), ++id}});
    };
    const struct
    {
        const char *nome;
        std::function<void()> trabalho;
    } casos[] = {
        {"escrita em transação própria", insere},
        {"escrita com contagem",
         [&] {
             cx.executar(QStringLiteral("UPDATE T SET NOME = 'B' WHERE ID = :ID"),
                         {{QStringLiteral("ID"), id}});
         }},
        {"transação com duas escritas",
         [&] {
             cx.iniciarTransacao();
             insere();
             insere();
             cx.confirmarTransacao();
         }},
        {"transação desfeita",
         [&] {
             cx.iniciarTransacao();
             insere();
             cx.desfazerTransacao();
         }},
        {"leitura guardada, primeira e segunda",
         [&] {
             for (int i = 0; i < 2; ++i)
                 cx.leitura(QStringLiteral("SELECT COUNT(*) AS N FROM T")).executar();
         }},
        {"consulta preparada", [&] { cx.consultar(QStringLiteral("SELECT ID FROM T ORDER BY ID")); }},
        {"blob gravado e lido",
         [&] {
             cx.iniciarTransacao();
             cx.executar(
                 QStringLiteral("INSERT INTO T (ID, OBS) VALUES (:ID, :OBS)"),
                 {{QStringLiteral("ID"), ++id}, {QStringLiteral("OBS"), QStringLiteral("texto longo")}});
             cx.consultar(QStringLiteral("SELECT OBS FROM T WHERE ID = :ID"), {{QStringLiteral("ID"), id}});
             cx.confirmarTransacao();
         }},
        {"DDL", [&] { cx.executarDireto(QStringLiteral("CREATE TABLE U (X INTEGER)")); }},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::int64_t fio = rele.idas();
        const std::uint64_t camada = db::idasEVoltas(cx);
        caso.trabalho();
        // The client library sends a few requests deferred, with the next one (a statement's free):
        // the two counts may differ by that one.
        EXPECT_NEAR(double(db::idasEVoltas(cx) - camada), double(rele.idas() - fio), 1.0);
    }
}

} // namespace
