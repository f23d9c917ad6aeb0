#include "pdv/impressao/Promissorias.h"
#include "pdv/tests/support/BancoPdv.h"
#include "pdv/tests/support/CapturaPreview.h"
#include "printing/ConfiguracaoImpressao.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

class PromissoriasTest : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        BancoPdv::SetUp();
        cliente("00000001", "ANA");
        cliente("00000002", "BRUNO");
        operacao("003");
        parametro("PARAFAT", "TPOPPAD", "003");
        exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, TOTALPEDIDO) "
             "VALUES ('01', '55', '00000123', '00000001', '2026-03-10', 250)");
        layout(1, "Numero Duplicata", 1, 0);
        layout(2, "Valor", 0, 12, 10);
        exec("INSERT INTO TABPROMI (POSICAO, NOME, LINHA, COLUNA, TIPO, TABELA, CAMPO, SELECIONADO_IMPRESSO) "
             "VALUES (3, 'Nome', 0, 25, 'A', 'Cliente', 'NOME', 'S')");
    }

    void layout(int posicao, const char *nome, int linha, int coluna, int tamanho = 0)
    {
        exec(S("INSERT INTO TABPROMI (POSICAO, NOME, LINHA, COLUNA, TAMANHO, TIPO, SELECIONADO_IMPRESSO) "
               "VALUES "
               "(:P, :N, :L, :C, :T, 'E', 'S')"),
             {{S("P"), std::int64_t(posicao)},
              {S("N"), S(nome)},
              {S("L"), std::int64_t(linha)},
              {S("C"), std::int64_t(coluna)},
              {S("T"), std::int64_t(tamanho)}});
    }

    void receber(const char *doc, const char *venc, const char *valor)
    {
        exec(S("INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, NUMDOCORIG, DT_VENCIMENTO, "
               "VALORDOCTO, VALORDESC) VALUES ('01', 'DP', :D, '00000001', '5500000123', :V, :X, 0)"),
             {{S("D"), S(doc)}, {S("V"), QDate::fromString(S(venc), S("dd/MM/yyyy"))}, {S("X"), D(valor)}});
    }

    struct Resultado
    {
        int notas = 0;
        QStringList relatorios, mensagens;
    };

    // The notes with the prompt answered `opcao`; the printed pages in `texto`.
    Resultado imprime(const char *opcao, const char *pedido = "00000123")
    {
        Resultado r;
        PortaDocumentoCredito porta;
        porta.estado = &estado;
        porta.destino = [&](const QString &relatorio, const QString &) {
            r.relatorios << relatorio;
            estado.OpcaoImpressao = S(opcao);
            return S(opcao);
        };
        porta.mensagem = [&](shell::TipoMensagem, const QString &, const QString &t) { r.mensagens << t; };
        const teste::CapturaPreview captura(
            [this](impressao::TPrintFast &, const impressao::DadosPreview &d) { texto = d.texto; });
        TDmPromissoria dm(*cx, sessao, porta);
        r.notas = dm.PImprimePromissorias(S("01"), S("00000001"), S(pedido), S("55"));
        return r;
    }

    impressao::EstadoImpressao estado;
    QStringList texto;
};

} // namespace

TEST_F(PromissoriasTest, UmaNotaPorReceberOuUmaSoComOTotal)
{
    exec("UPDATE CDOPERC SET GERAREC = 'S'");
    receber("55000001A", "10/04/2026", "100");
    receber("55000001B", "10/05/2026", "100");
    receber("55000001C", "10/06/2026", "50");
    Resultado r = imprime("V");
    EXPECT_EQ(r.notas, 3);
    EXPECT_EQ(r.relatorios, QStringList{S("RLPROMIS")});
    EXPECT_EQ(texto.filter(S("ANA")),
              (QStringList{S("55000001A       100,00   ANA"), S("55000001B       100,00   ANA"),
                           S("55000001C        50,00   ANA")}))
        << texto.join(S("|")).toStdString();

    parametro("PARAFAT", "PROMISSORIAVLRTOTAL", "S");
    texto.clear();
    r = imprime("V");
    EXPECT_EQ(r.notas, 1);
    EXPECT_EQ(texto.filter(S("ANA")), QStringList{S("55000001C       250,00   ANA")});
}

TEST_F(PromissoriasTest, SemReceberSimulaAsParcelasDoPrazo)
{
    exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1, PRAZO2) VALUES ('030', '30/60', 2, "
         "30, "
         "60)");
    exec("UPDATE PEDIDOC SET CODPRAZO = '030'");
    receber("55000001A", "10/04/2026", "999"); // not read: the operation does not generate receivables
    const Resultado r = imprime("V");
    EXPECT_EQ(r.notas, 2);
    const QStringList notas = texto.filter(S("ANA"));
    ASSERT_EQ(notas.size(), 2) << texto.join(S("|")).toStdString();
    EXPECT_TRUE(notas[0].contains(S("125,00"))) << notas[0].toStdString();
    EXPECT_TRUE(notas[1].contains(S("125,00"))) << notas[1].toStdString();
    EXPECT_FALSE(texto.join(QString()).contains(S("999")));
}

TEST_F(PromissoriasTest, NadaSemNotasSemLayoutOuCancelado)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> prepara;
        const char *opcao;
        int perguntas;
    };
    const Caso casos[] = {
        {"sem prazo nem receber", [] {}, "V", 0},
        {"cancelado",
         [this] {
             exec("UPDATE CDOPERC SET GERAREC = 'S'");
             receber("55000001A", "10/04/2026", "100");
         },
         "C", 1},
        {"sem layout", [this] { exec("DELETE FROM TABPROMI"); }, "V", 0},
    };
    for (const Caso &c : casos) {
        c.prepara();
        texto.clear();
        const Resultado r = imprime(c.opcao);
        EXPECT_EQ(r.notas, 0) << c.nome;
        EXPECT_EQ(r.relatorios.size(), c.perguntas) << c.nome;
        EXPECT_TRUE(r.mensagens.isEmpty()) << c.nome;
        EXPECT_TRUE(texto.isEmpty()) << c.nome;
    }
}

TEST_F(PromissoriasTest, PedidoNaoEncontradoAvisaENaoPergunta)
{
    const Resultado r = imprime("V", "00000999");
    EXPECT_EQ(r.mensagens,
              QStringList{S("O pedido 55 00000999, do cliente 00000001 da filial 01 não foi encontrado!")});
    EXPECT_TRUE(r.relatorios.isEmpty());
}
