// A refused NF-e undone by the billing cancellation itself: whether the branch's next invoice takes
// the refused number again or the following one.
#include "billing/cancelamento/CancelaFatur.h"

#include "billing/faturamento/EnvioNota.h"
#include "billing/faturamento/GravacaoNota.h"
#include "billing/faturamento/NumeroNota.h"
#include "billing/faturamento/tests/support/EmissoresFalsos.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/SessaoFatura.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;
using teste::linhasTexto;

namespace {

shell::Sessao sessao()
{
    return teste::sessaoFatura();
}

// The order's invoice: the number drawn, the header and its item, the order marked invoiced.
QString fatura(db::Conexao &cx)
{
    QString numNf;
    shell::PExecutaUnidade(cx, [&] {
        db::Transacao t(cx);
        ContextoNumeracaoNF n;
        n.codEmpresa = S("01");
        n.usaGerador = FUsaGeradorNumNF(cx);
        numNf = FProximoNumeroNF(t, n);
        cx.executar(S("UPDATE PEDIDOC SET FATURADO = 'S' WHERE CODPEDIDO = '00000100'"));
        CabecalhoNota c;
        c.codEmpresa = S("01");
        c.numNf = numNf;
        c.serie = S("U");
        c.codPedido = S("00000100");
        c.dtEmissao = QDate(2026, 3, 10);
        c.horaSaida = S("  :  ");
        c.codCliente = S("00000001");
        c.codOper = S("001");
        c.totalNf = D("100");
        ItemNota i;
        i.codEmpresa = S("01");
        i.numNf = numNf;
        i.serie = S("U");
        i.codProd = S("000001");
        i.codGrade = S("0000");
        i.quantidade = D("1");
        i.precoUnit = D("100");
        i.codPedido = S("00000100");
        i.tipoPedido = S("51");
        i.cfop = S("5102");
        PGravaNotaSaida(cx, c, {i}, false);
        t.confirmar();
    });
    return numNf;
}

} // namespace

TEST(DesfazEnvioNota, NumeroDevolvidoSoQuandoNaoHouveInconsistencia)
{
    struct Caso
    {
        const char *resultado;
        const char *proxima; // the next invoice's number
        const char *notas;   // invoices left of the first one
    } casos[] = {
        {"Cancelar", "00000042", "0"},
        {"Rejeicao 539: duplicidade", "00000042", "0"},
        {"Inconsistencia", "00000043", "0"},
        {"", "00000043", "1"},
    };
    for (const Caso &c : casos) {
        teste::BancoTeste banco;
        auto cx = banco.conectar();
        for (const char *sql :
             {"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, GERAREC, ATUALEST) VALUES ('001', "
              "'VENDA', '2', 'S', 'N', 'N')",
              "INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFD, NUMNFA) VALUES ('01', 41, 7, 3)",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, TIPOPROD, CONTROLESERIE, GRADE) VALUES "
              "('000001', 'Produto', 'UN', 'P', 'N', 0)",
              "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO) VALUES "
              "('01', '51', '00000100', '00000001', '001', 'N')"})
            cx->executar(QString::fromUtf8(sql));
        const QString numNf = fatura(*cx);
        ASSERT_EQ(numNf, S("00000042"));

        EmissorNfeFalso nfe;
        nfe.resultado = S(c.resultado);
        DesfazPorCancelamento desfaz(sessao);
        EntradaEnvioNota e;
        e.codEmpresa = S("01");
        e.numNf = numNf;
        e.serie = S("U");
        e.codPedido = S("00000100");
        e.emiteNFe = true;
        e.cfopCabec = S("5102");
        const ResultadoEnvio r = FEnviaNFe(*cx, e, nfe, desfaz);
        EXPECT_EQ(r.desfeito, QByteArray(c.resultado) != "") << c.resultado;
        EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM NFSAIDC WHERE NUMNF = '00000042'")),
                  QStringList{S(c.notas)})
            << c.resultado;
        EXPECT_EQ(fatura(*cx), S(c.proxima)) << c.resultado;
    }
}
