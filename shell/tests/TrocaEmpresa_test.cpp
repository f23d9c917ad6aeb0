#include "shell/inicio/TrocaEmpresa.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

db::Resultado filiais()
{
    auto colunas = std::make_shared<const db::Colunas>(QStringList{"CODEMPRESA", "NOMEEMPRESA", "ESTADO"});
    std::vector<db::Linha> linhas;
    linhas.emplace_back(colunas, std::vector<db::Valor>{QStringLiteral("01"), QStringLiteral("Matriz"),
                                                        QStringLiteral("SP")});
    linhas.emplace_back(colunas, std::vector<db::Valor>{QStringLiteral("02"), QStringLiteral("Posto Norte"),
                                                        QStringLiteral("MG")});
    return db::Resultado(colunas, std::move(linhas));
}

} // namespace

TEST(TrocaEmpresa, MesmaRecusadaETrocada)
{
    const struct
    {
        const char *legenda;
        int abertas;
        ResultadoTrocaEmpresa resultado;
        const char *codigo;
        const char *nome;
        const char *uf;
        bool aviso;
    } casos[] = {
        {"01 -  Matriz", 2, ResultadoTrocaEmpresa::Mesma, "01", "Matriz", "SP", false},
        {"&01 -  Matriz", 0, ResultadoTrocaEmpresa::Mesma, "01", "Matriz", "SP", false},
        {"02 -  Posto Norte", 1, ResultadoTrocaEmpresa::Recusada, "01", "Matriz", "SP", true},
        {"0&2 -  Posto Norte", 0, ResultadoTrocaEmpresa::Trocada, "02", "Posto Norte", "MG", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.legenda);
        Sessao antes;
        antes.CodEmpresaAtual = QStringLiteral("01");
        antes.NomeFilialAtual = QStringLiteral("Matriz");
        antes.UFFilialAtual = QStringLiteral("SP");
        antes.UsuarioAtual = QStringLiteral("ANA");
        antes.DataMovAtual = QStringLiteral("27/12/2026");
        const TrocaFilial troca = PTrocaEmpresa(QString::fromUtf8(c.legenda), c.abertas, filiais(), antes);
        EXPECT_EQ(troca.resultado, c.resultado);
        const Sessao &g = troca.sessao;
        EXPECT_EQ(g.CodEmpresaAtual, QLatin1String(c.codigo));
        EXPECT_EQ(g.NomeFilialAtual, QString::fromUtf8(c.nome));
        EXPECT_EQ(g.UFFilialAtual, QLatin1String(c.uf));
        EXPECT_EQ(g.UsuarioAtual, QStringLiteral("ANA"));
        EXPECT_EQ(g.DataMovAtual, QStringLiteral("27/12/2026"));
        if (c.aviso) {
            EXPECT_TRUE(troca.recusa.recusada());
            EXPECT_EQ(troca.recusa.tipo, TipoMensagem::Aviso);
            EXPECT_EQ(troca.recusa.texto,
                      QStringLiteral(
                          "Para trocar de empresa você tem que fechar todas as janelas abertas no sistema!"));
        } else {
            EXPECT_TRUE(troca.recusa.aceita());
        }
    }
}
