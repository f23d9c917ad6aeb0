#include "pdv/encerramento/ContabilidadeEncerramento.h"

#include "pdv/tests/support/BaseEncerramento.h"
#include "pdv/tests/support/CaixasConcorrentes.h"
#include "pdv/tests/support/VendaDigitada.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

constexpr int kProcessos = 4, kVendas = 15;

// Where a child leaves each closing's refusal, one line each (empty when every one committed).
// Named after the database's folder, as every test database is teste.fdb.
QString arquivoRecusas(const QString &banco, int filho)
{
    return QDir::temp().filePath(S("contabil-%1-%2.txt").arg(QFileInfo(banco).dir().dirName()).arg(filho));
}

// Sales of one 10.00 product in cash under operation 001, each making one entry at once from the
// cash account 10 to the sales account 20: every counter posts to the same two balances.
void prepara(db::Conexao &c)
{
    teste::preparaBalcao(c);
    teste::preparaPrazoAVista(c);
    teste::preparaCaixa(c);
    teste::operacaoVenda(c, "001", "VENDA", "N", "N", "1");
    teste::parametro(c, "PARAFAT", "NUMERARPDVAUTO", "S");
    pdv::PGaranteNPDV(c, S("01"));
    c.executar(
        S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, MULTDIVIDE, FATORCONVERSAO, "
          "GRADE, ATIVO, TIPOPROD, PRECO) VALUES ('000010', 'P', 'UN', 'UN', 'M', 1, 0, 'S', 'P', 10)"));
    c.executar(S(
        "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000010', '01', '0000', 0)"));
    for (const char *sql : {
             "UPDATE CDOPERC SET GERACTB = 'S' WHERE CODOPER = '001'",
             "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, LANCINICIO, LANCFIM) VALUES ('01', '2026-03-01', "
             "'2026-03-31') MATCHING (CODEMPRESA)",
             "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, ANALSINT, NATSALDO, NATLANCAMENTOS) VALUES (10, "
             "'1.1.01.001', 'A', 'D', 'I')",
             "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, ANALSINT, NATSALDO, NATLANCAMENTOS) VALUES (20, "
             "'3.1.01.001', 'A', 'C', 'I')",
             "INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA, CONTAREDU) VALUES ('CX', '01', "
             "'CR', "
             "10)",
             "INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA, CONTAREDU) VALUES ('VENDAS', "
             "'01', "
             "'CR', 20)",
             "INSERT INTO INTCONTABILC (CODEMPRESA, CODOPER, FORM, TPCONTABPOSTERIOR) VALUES ('01', '001', "
             "'TFPDVEnc', '1')",
             "INSERT INTO INTCONTABILI (CODEMPRESA, CODOPER, FORM, DEBITO, CREDITO, FORMULA) VALUES ('01', "
             "'001', 'TFPDVEnc', 'CX', 'VENDAS', 'TAB_ENCEFAT.VLRDINHEIRO')",
         })
        c.executar(QString::fromUtf8(sql));
}

QStringList linhas(db::Conexao &c, const char *sql)
{
    return teste::linhasTexto(c, QString::fromUtf8(sql));
}

} // namespace

// A child of the test below: closes its sales in cash with the accounting registered as the form
// registers it.
TEST(ContabilidadeConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("QuatroCaixasLancamNasMesmasContas");
    auto c = teste::conexaoDoFilho();
    const shell::Sessao sessao = teste::sessaoDoFilho();
    teste::DigitacaoVenda digitacao(*c, S("01"));
    QFile saida(arquivoRecusas(c->parametros().banco, teste::numeroDoFilho()));
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream s(&saida);
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        PedidoAEncerrar p = teste::pedidoAEncerrar("001");
        digitacao.digita(p.pedido, {{S("000010"), D("1")}});
        EstadoEncerramento estado;
        estado.TotalGeral = estado.TotalVenda = p.pedido.totalGeral;
        estado.TotalDinheiro = estado.ValorPago = p.pedido.totalGeral;
        PValorTroco(estado);
        ServicoEncerramento servico(*c, sessao);
        registraContabilidade(servico, estado);
        const ResultadoFechamento r = servico.encerra(estado, CamposEncerramento{}, p, {});
        if (!r.gravado)
            s << QString(r.texto).replace(u'\r', u' ') << '\n';
    }
}

// Four counters close sales at once through the server: every closing commits; each sale has its
// own journal number and accounting movement number, and both balances hold every entry.
TEST(ContabilidadeConcorrente, QuatroCaixasLancamNasMesmasContas)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    teste::rodaFilhos(S("ContabilidadeConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos,
                      kVendas);
    for (int f = 0; f < kProcessos; ++f) {
        QFile arquivo(arquivoRecusas(banco.parametros().banco, f));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(arquivo.readAll()), QString()) << "counter " << f;
        arquivo.remove();
    }
    const QString vendas = QString::number(kProcessos * kVendas);
    EXPECT_EQ(linhas(*c, "SELECT COUNT(*) FROM PEDIDOC"), QStringList{vendas});
    EXPECT_EQ(linhas(*c, "SELECT COUNT(DISTINCT NUMEROLANC), COUNT(*) FROM LANCCTB"),
              QStringList{vendas + u'|' + QString::number(2 * kProcessos * kVendas)});
    EXPECT_EQ(linhas(*c, "SELECT COUNT(DISTINCT NUMORDCTB) FROM PEDIDOC"), QStringList{vendas});
    EXPECT_EQ(linhas(*c, "SELECT COUNT(*) FROM PEDIDOC P WHERE NOT EXISTS (SELECT 1 FROM LANCCTB L WHERE "
                         "L.NUMORD = P.NUMORDCTB AND L.CODDOCTO = '55' || P.CODPEDIDO)"),
              QStringList{S("0")});
    const QString total = Decimal(10 * kProcessos * kVendas).texto(4);
    EXPECT_EQ(linhas(*c, "SELECT CONTAANAL, SALDO FROM SALDOSCB WHERE ANOMES = '202603' ORDER BY CONTAANAL"),
              (QStringList{S("1.1.01.001|") + total, S("3.1.01.001|") + total}));
}
