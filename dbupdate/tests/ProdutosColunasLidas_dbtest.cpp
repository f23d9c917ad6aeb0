#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The product columns other areas read: a row made with its key alone leaves them empty (no
// default fills them), and what is written comes back whole: amounts to the last decimal,
// texts as long as their readers' and with their accents.
TEST(ProdutosColunasLidas, VaziasAteGravadasEGuardamOValorInteiro)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    const QString servico = S("Execução, por administração, empreitada ou subempreitada, de obras de "
                              "construção civil, hidráulica ou elétrica ")
                                .repeated(8)
                                .left(1000);
    const struct
    {
        const char *tabela, *chave, *valoresChave, *onde, *coluna;
        db::Valor valor;
    } casos[] = {
        {"COMPPROD", "CODPROD, CODEMPRESA, CODGRADE", "'000001', '01', '0000'",
         "CODPROD = '000001' AND CODEMPRESA = '01' AND CODGRADE = '0000'", "QUANTIDADECOMPRADA",
         D("12345678901234.5678")},
        {"COMPPROD", "CODPROD, CODEMPRESA, CODGRADE", "'000002', '01', '0000'",
         "CODPROD = '000002' AND CODEMPRESA = '01' AND CODGRADE = '0000'", "ESTOQUEDISPONIVEL", D("-0.0001")},
        {"PRODGRADE", "CODPROD, CODGRADE", "'000001', '0102'", "CODPROD = '000001' AND CODGRADE = '0102'",
         "PRECOGRADE", D("1234.5678")},
        {"PRODGRADE", "CODPROD, CODGRADE", "'000002', '0102'", "CODPROD = '000002' AND CODGRADE = '0102'",
         "CODGRADEBAIXAR", S("0000")},
        {"PRODUTODETALHE", "CODPROD", "'000001'", "CODPROD = '000001'", "PONTOBONUS",
         std::int64_t(2147483647)},
        {"UNIDADES", "UNIDADE", "'CX12'", "UNIDADE = 'CX12'", "DESCRICAO", S("Caixa c/ 6 garrafões")},
        {"LISTASERVICOSNFSE", "CODIGOATIVIDADE, CODIGOLISTASERVICO", "'4399103', '7.02'",
         "CODIGOATIVIDADE = '4399103'", "DESCRICAOATIVIDADE",
         S("Obras de alvenaria, de acabamento e de instalações elétricas e hidráulicas em edificações")},
        {"LISTASERVICOSNFSE", "CODIGOATIVIDADE, CODIGOLISTASERVICO", "'4399104', '7.02'",
         "CODIGOATIVIDADE = '4399104'", "DESCRICAOLISTASERVICO", servico},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tabela) + "." + c.coluna);
        const QString tabela = QLatin1String(c.tabela), coluna = QLatin1String(c.coluna),
                      onde = QLatin1String(c.onde);
        cx->executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(tabela, QLatin1String(c.chave), QLatin1String(c.valoresChave)));
        const QString le = QStringLiteral("SELECT %1 AS V FROM %2 WHERE %3").arg(coluna, tabela, onde);
        EXPECT_TRUE(cx->consultar(le).primeira().nulo(u"V"));
        cx->executar(QStringLiteral("UPDATE %1 SET %2 = :PVALOR WHERE %3").arg(tabela, coluna, onde),
                     {{QStringLiteral("PVALOR"), c.valor}});
        EXPECT_EQ(cx->consultar(le).primeira().valor(u"V"), c.valor);
    }
}

} // namespace
