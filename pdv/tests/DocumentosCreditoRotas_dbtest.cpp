#include "pdv/impressao/DocumentosCreditoRotas.h"
#include "pdv/tests/support/BancoPdv.h"
#include "printing/ConfiguracaoImpressao.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

class Dialogos : public IDialogosImpressao
{
public:
    QString destino(const QString &relatorio, const QString &titulo) override
    {
        perguntas << relatorio + S("|") + titulo;
        estadoFalso.OpcaoImpressao = S("V");
        return estadoFalso.OpcaoImpressao;
    }
    impressao::EstadoImpressao &estado() override { return estadoFalso; }
    std::optional<QString> pergunta(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> senha(const QString &, const QString &) override { return {}; }
    std::optional<EscolhaImpressao> escolhe(const QDate &, const QDate &) override { return {}; }
    bool liberaSupervisor() override { return false; }
    void mensagem(shell::TipoMensagem, const QString &texto) override { mensagens << texto; }

    QStringList perguntas, mensagens;
    impressao::EstadoImpressao estadoFalso;
};

class DocumentosCreditoRotasTest : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        BancoPdv::SetUp();
        cliente("00000001", "ANA");
        operacao("003");
        exec("UPDATE CDOPERC SET GERAREC = 'S'");
        parametro("PARAFAT", "TPOPPAD", "003");
        exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TOTALPEDIDO) VALUES ('01', "
             "'55', '00000123', '00000001', 150)");
        exec("INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, NUMDOCORIG, DT_VENCIMENTO, "
             "VALORDOCTO) VALUES ('01', 'DP', '55000123A', '00000001', '5500000123', '2026-04-10', 150)");
        exec("INSERT INTO TABCARNE (POSICAO, NOME, LINHA, COLUNA, SELECIONADO_IMPRESSO) VALUES (1, "
             "'VENCIMENTO A', "
             "1, 0, 'S')");
        exec("INSERT INTO TABPROMI (POSICAO, NOME, LINHA, COLUNA, SELECIONADO_IMPRESSO) VALUES (1, 'Numero "
             "Duplicata', 1, 0, 'S')");
        impressao::defineApresentadorPreview(
            [this](impressao::TPrintFast &, const impressao::DadosPreview &d) {
                textos << d.texto.join(S("|"));
            });
    }
    void TearDown() override { impressao::defineApresentadorPreview({}); }

    Dialogos dialogos;
    QStringList textos;
};

} // namespace

TEST_F(DocumentosCreditoRotasTest, RotasImprimemNotasECarneDoLayout)
{
    ImpressoesPedido impressoes;
    PInstalaDocumentosCredito(impressoes, *cx, sessao, dialogos);
    RotasImpressao rotas(*cx, sessao, dialogos, impressoes);
    ParametrosImpressao p;
    p.carnePadrao = true;
    rotas.defineParametros(p);
    PedidoNaTela pedido;
    pedido.codPedido = S("123");
    pedido.codCliente = S("1");
    EXPECT_EQ(rotas.ImpCarne(pedido), CarneEscolhido::Layout);
    impressoes.promissorias({S("01"), S("00000123"), S("55")}, S("00000001"));
    EXPECT_EQ(dialogos.perguntas,
              (QStringList{S("DmImpTabCarne|Impressão de Carnês"), S("RLPROMIS|Você Deseja?")}));
    EXPECT_EQ(textos, (QStringList{S("|10/04/2026"), S("|55000123A")}));
    EXPECT_TRUE(dialogos.mensagens.isEmpty()) << dialogos.mensagens.join(S("|")).toStdString();
}
