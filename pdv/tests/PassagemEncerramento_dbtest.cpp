#include "pdv/encerramento/PassagemEncerramento.h"

#include "pdv/tests/support/GravacaoPedidosPdv.h"
#include "security/SenhaLiberacao.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// Client 00000007 ANA with a limit of 1000.00 and an open cheque of 850.00: 150.00 still available.
// Terms 000 (cash), 030 (30 days), 003 (three instalments) and 040 (30 days through agreements).
class LimiteEncerramentoTest : public teste::GravacaoPedidosPdv
{
protected:
    void SetUp() override
    {
        GravacaoPedidosPdv::SetUp();
        exec("UPDATE CONDPAG SET NUMPARCELAS = 0, PRAZO1 = 0 WHERE CODPRAZO = '000'");
        exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('030', '30 DIAS', 0, "
             "30)");
        exec(
            "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('003', '3 VEZES', 3, 0)");
        exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1, UTILIZACONVENIO) VALUES "
             "('040', 'CONVENIO', 0, 30, 'S')");
        exec("UPDATE CLIENTE SET LIMITECREDITO = 1000 WHERE CODCLIENTE = '00000007'");
        exec("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, VLRCHEQUE) "
             "VALUES ('01', '001', '0001', '1', '1', '00000007', 850)");
        seguranca::PDefineSenhaLiberacao(*cx, S("LIBERA"));
    }

    EntradaLimiteEncerramento entrada(const char *regra, const char *total = "200")
    {
        EntradaLimiteEncerramento e;
        e.checaLimiteCliente = QString::fromLatin1(regra);
        e.codCliente = S("00000007");
        e.nomeCliente = S("ANA");
        e.codPrazo = S("030");
        e.totalGeral = D(total);
        return e;
    }
};

TEST_F(LimiteEncerramentoTest, VendaAPrazoPelosDiasOuParcelas)
{
    EXPECT_FALSE(FVendaAPrazo(*cx, S("000")));
    EXPECT_TRUE(FVendaAPrazo(*cx, S("030")));
    EXPECT_TRUE(FVendaAPrazo(*cx, S("003")));
    // No term: the cash term's instalments alone decide.
    EXPECT_FALSE(FVendaAPrazo(*cx, QString()));
    exec("UPDATE CONDPAG SET NUMPARCELAS = 1 WHERE CODPRAZO = '000'");
    EXPECT_TRUE(FVendaAPrazo(*cx, QString()));
}

TEST_F(LimiteEncerramentoTest, RegrasDoLimite)
{
    const QString dados =
        S("\"00000007 - ANA\".\rSeu limite total é de R$ 1000,00.\rSeu limite disponível é de "
          "R$ 150,00.\r");
    const QString cabeca = S("O valor deste documento ultrapassou o limite de crédito do cliente");
    struct Caso
    {
        const char *nome, *regra, *total, *senha;
        bool orcamento;
        const char *prazo;
        QString texto;
        AcaoLimiteEncerramento acao;
    } casos[] = {
        {"P abandona o pedido", "P", "200", "", false, "030",
         cabeca + dados + S("O sistema não irá gerar este documento."),
         AcaoLimiteEncerramento::CancelaPedido},
        {"P não aceita a senha", "P", "200", "LIBERA", false, "030",
         cabeca + dados + S("O sistema não irá gerar este documento."),
         AcaoLimiteEncerramento::CancelaPedido},
        {"S pede a liberação", "S", "200", "", false, "030",
         cabeca + S("\r") + dados +
             S("Informe a senha de liberação ou utilize a forma de pagamento à vista."),
         AcaoLimiteEncerramento::MostraLiberacao},
        {"S com a senha segue", "S", "200", "LIBERA", false, "030", {}, AcaoLimiteEncerramento::Nenhuma},
        {"dentro do disponível", "P", "150", "", false, "030", {}, AcaoLimiteEncerramento::Nenhuma},
        {"sem checagem", "N", "200", "", false, "030", {}, AcaoLimiteEncerramento::Nenhuma},
        {"orçamento em convênio não checa", "P", "200", "", true, "040", {}, AcaoLimiteEncerramento::Nenhuma},
        {"convênio fora de orçamento checa", "P", "200", "", false, "040",
         cabeca + dados + S("O sistema não irá gerar este documento."),
         AcaoLimiteEncerramento::CancelaPedido},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EntradaLimiteEncerramento e = entrada(c.regra, c.total);
        e.senhaLiberacao = QString::fromLatin1(c.senha);
        e.pedidoDeOrcamento = c.orcamento;
        e.codPrazo = QString::fromLatin1(c.prazo);
        const LimiteEncerramento r = FChecaLimiteEncerramento(*cx, sessao, e);
        EXPECT_EQ(r.texto, c.texto);
        EXPECT_EQ(r.acao, c.acao);
    }
    // A limit of 0 checks nothing.
    exec("UPDATE CLIENTE SET LIMITECREDITO = 0 WHERE CODCLIENTE = '00000007'");
    EXPECT_TRUE(FChecaLimiteEncerramento(*cx, sessao, entrada("P")).aceita());
}

} // namespace
