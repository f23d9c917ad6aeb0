// The invoicing's print steps the program installs (app/PosFaturamentoForms), on the invoicing form over
// the entry's fixture order: the print prompt answered "Imprimir", the printer a file.
#include "app/PosFaturamentoForms.h"
#include "billing/digitacao/ui/DigEmNf.h"
#include "billing/faturamento/ui/ExecucaoFatura.h"
#include "billing/faturamento/ui/Fatura.h"
#include "billing/faturamento/ui/tests/support/TelaFaturaTeste.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/TelaImp.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/QuandoModal.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using faturamento::TFDigEmNf;
using faturamento::TFFatura;

namespace {

class ImpressoesFatura : public teste::TelaFaturaTeste
{
protected:
    void SetUp() override
    {
        TelaFaturaTeste::SetUp();
        for (const char *relatorio : {"PEDIDO51", "FFatura", "DUPLINF"})
            cx->executar(S("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, PORTA, IMPRESSORA, "
                           "TAMANHOFORM) VALUES (:S, :R, '*DEFAULT*', :P, 'pfEpson9pinos', 66)"),
                         {{S("S"), sessao.CodSistema}, {S("R"), S(relatorio)}, {S("P"), saida()}});
        impressao::TelaImp();
        impressao::conexaoImpressao() = [this] { return cx.get(); };
        posAntes = faturamento::ExecucaoFatura::pos();
        app::instalaPosFaturamento();
    }
    void TearDown() override
    {
        delete TFFatura::aberto();
        faturamento::ExecucaoFatura::pos() = posAntes;
        impressao::conexaoImpressao() = nullptr;
        TelaFaturaTeste::TearDown();
    }
    QString saida() const { return pasta.filePath(S("impressora.txt")); }
    QString impresso() const
    {
        QFile f(saida());
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // The print prompt answered "Imprimir" when it opens (counted in `perguntas`); a question before
    // it (the copies) answered with Enter.
    void imprimeAoPerguntar()
    {
        QFile::remove(saida());
        perguntas = 0;
        responde();
    }
    void responde()
    {
        teste::quandoModal([this](QWidget *w) {
            if (w == impressao::TelaImp()) {
                ++perguntas;
                impressao::TelaImp()->BtImprimir->click();
                responde(); // the next prompt, if any
            } else {
                QTest::keyClick(w, Qt::Key_Return);
                responde();
            }
        });
    }
    void
    tabulacao(const char *tabela,
              const std::vector<std::tuple<const char *, int, int, const char *, const char *, const char *>>
                  &linhas)
    {
        cx->executar(S("DELETE FROM %1").arg(S(tabela)));
        int pos = 0;
        for (const auto &[nome, linha, coluna, tipo, tab, campo] : linhas)
            cx->executar(S("INSERT INTO %1 (POSICAO, NOME, LINHA, COLUNA, TAMANHO, DECIMAIS, TIPO, TABELA, "
                           "CAMPO, DADOPRODUTO, SELECIONADO_IMPRESSO, FIXO) VALUES (:POS, :N, :L, :C, :T, 0, "
                           ":TIPO, :TAB, :CAMPO, 'N', 'S', :F)")
                             .arg(S(tabela)),
                         {{S("POS"), ++pos},
                          {S("N"), S(nome)},
                          {S("L"), linha},
                          {S("C"), coluna},
                          {S("T"), std::string_view(tipo) == "F" ? 5 : 0},
                          {S("TIPO"), S(std::string_view(tipo) == "F" ? "M" : tipo)},
                          {S("TAB"), S(tab)},
                          {S("CAMPO"), S(campo)},
                          {S("F"), S(std::string_view(tipo) == "F" ? "S" : "N")}});
    }

    faturamento::PosFaturamento *posAntes = nullptr;
    int perguntas = 0;
};

// After the commit: printing off prints the order by its layout (report "PEDIDO51") in the form's
// copies; with written proposals the invoices go in the proposal's form; otherwise by the invoice
// layout.
TEST_F(ImpressoesFatura, ImpressaoDepoisDoFaturamento)
{
    tabulacao("TABULAPD", {{"Pedido", 0, 2, "A", "PEDIDOC", "CODPEDIDO"},
                           {"CAMPOLIVRE1", 1, 2, "M", "", ""},
                           {"Qtd. De Itens", 0, 0, "F", "", ""}});
    exec("UPDATE TABULAPD SET ROTULO = 'VIA DO PEDIDO' WHERE NOME = 'CAMPOLIVRE1'");
    tabulacao("TABULANF", {{"Numero Nota Fiscal", 0, 2, "M", "", ""}, {"Qtd. De Itens", 0, 0, "F", "", ""}});
    exec("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TOTALNF) VALUES "
         "('01', '00000031', 'U', '51', '00000012', '00000007', 10)");
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    faturamento::PosFaturamento &pos = *faturamento::ExecucaoFatura::pos();
    faturamento::EstadoFaturamento e{};
    faturamento::ModeloFatura &m = f->modelo();

    m.Imprimir = false;
    m.NoCopias = 2;
    imprimeAoPerguntar();
    EXPECT_TRUE(pos.imprime(m, e));
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(impresso().count(S("VIA DO PEDIDO")), 2) << impresso().toStdString();

    m.Imprimir = true;
    imprimeAoPerguntar();
    EXPECT_TRUE(pos.imprime(m, e));
    EXPECT_TRUE(impresso().contains(S("00000031"))) << impresso().toStdString();
    EXPECT_FALSE(impresso().contains(S("VIA DO PEDIDO")));

    parametro("PARATLM", "ORCCOMPROPOSTA", "S");
    imprimeAoPerguntar();
    EXPECT_TRUE(pos.imprime(m, e));
    // The proposal's fixed form: the invoice's number at its place, no layout row.
    EXPECT_TRUE(impresso().contains(S("00000031"))) << impresso().toStdString();
    EXPECT_EQ(mensagens.textos(), QStringList());
}

// An operation that stores no receivable still prints the due dates under PARATLM.ImpVenctoNfSemCR:
// OK on the form, the invoice's instalment rows from the dates the run computed.
TEST_F(ImpressoesFatura, VencimentosSemReceberNaNotaImpressa)
{
    exec("UPDATE CLIENTE SET ENDERECO = 'RUA A', CODCIDADE = '31062' WHERE CODCLIENTE = '00000007'");
    exec("UPDATE CDOPERC SET GERAREC = 'N'");
    exec("UPDATE PEDIDOC SET CODPRAZO = NULL");
    parametro("PARATLM", "IMPVENCTONFSEMCR", "S");
    tabulacao("TABULANF", {{"Vencimento 1", 0, 2, "M", "", ""},
                           {"Valor 1", 0, 14, "M", "", ""},
                           {"Qtd. De Itens", 0, 0, "F", "", ""}});
    faturamento::PassosFaturaTela passos;
    faturamento::ExecucaoFatura execucao(passos, *faturamento::ExecucaoFatura::pos());
    const auto antes = TFFatura::executaFaturamento();
    TFFatura::executaFaturamento() = [&] { return &execucao; };
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    f->modelo().parcelasInformadas.parcelas[0] = {S("10/04/2026"), D("10.00")};
    imprimeAoPerguntar();
    f->BtOkClick();
    QCoreApplication::processEvents();
    TFFatura::executaFaturamento() = antes;
    EXPECT_EQ(perguntas, 1);
    EXPECT_TRUE(impresso().contains(S("10/04/2026"))) << impresso().toStdString();
    EXPECT_TRUE(impresso().contains(S("10,00"))) << impresso().toStdString();
}

// A new database's own invoice layout: OK on the form invoices the order and prints the invoice
// with its number, recipient, item line and totals (2 x 5,00 of 000010 OLEO).
TEST_F(ImpressoesFatura, NotaPelaTabulacaoDeUmBancoNovo)
{
    exec("UPDATE CLIENTE SET ENDERECO = 'RUA A', CODCIDADE = '31062' WHERE CODCLIENTE = '00000007'");
    faturamento::PassosFaturaTela passos;
    faturamento::ExecucaoFatura execucao(passos, *faturamento::ExecucaoFatura::pos());
    const auto antes = TFFatura::executaFaturamento();
    TFFatura::executaFaturamento() = [&] { return &execucao; };
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    imprimeAoPerguntar();
    f->BtOkClick();
    QCoreApplication::processEvents();
    TFFatura::executaFaturamento() = antes;
    const db::Resultado nota = cx->consultar(S("SELECT NUMNF FROM NFSAIDC WHERE CODPEDIDO = '00000012'"));
    ASSERT_EQ(nota.quantidade(), 1) << mensagens.textos().join(S("|")).toStdString();
    EXPECT_EQ(perguntas, 1);
    const QString texto = impresso();
    // The printer's code page: the accented letters are matched by any character.
    EXPECT_TRUE(texto.contains(QRegularExpression(
        S("NOTA FISCAL N. ") + nota.primeira().texto(u"NUMNF").trimmed() + S(" +Emiss.o: 10/03/2026"),
        QRegularExpression::MultilineOption)))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(S("Destinat.rio: +ANA")))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(S("000010 OLEO +2,000 +5,00 +10,00"))))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(S("Valor total da nota: +10,00")))) << texto.toStdString();
}

// The duplicatas of the order's receivables only under PARATLM.EmiteDuplicataNaNF "S": without it the
// prompt is not even shown.
TEST_F(ImpressoesFatura, DuplicatasPeloParametro)
{
    tabulacao("TABULADP", {{"Documento", 0, 2, "A", "DOCUREC", "CODDOCTO"}});
    exec("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, DT_VENCIMENTO, "
         "VALORDOCTO, VALORDESC) VALUES ('01', '00000007', 'NF', '00000031-A', '5100000012', '2026-04-10', "
         "10, "
         "0)");
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    faturamento::PosFaturamento &pos = *faturamento::ExecucaoFatura::pos();
    const faturamento::EstadoFaturamento e{};
    for (const char *emite : {"N", "S"}) {
        SCOPED_TRACE(emite);
        parametro("PARATLM", "EMITEDUPLICATANANF", emite);
        imprimeAoPerguntar();
        pos.duplicatas(f->modelo(), e);
        QCoreApplication::processEvents();
        const bool sim = std::string_view(emite) == "S";
        EXPECT_EQ(perguntas, sim ? 1 : 0);
        EXPECT_EQ(impresso().contains(S("00000031-A")), sim) << impresso().toStdString();
    }
}

// The entry's print mode under VarianteLimiteCreditoNaImpressao: a client over the limit is told, the
// order is not printed and the form stays open; under the limit the order prints and the form closes.
TEST_F(ImpressoesFatura, PedidoImpressoConfereOLimiteNaVariante)
{
    tabulacao("TABULAPD",
              {{"Pedido", 0, 2, "A", "PEDIDOC", "CODPEDIDO"}, {"Qtd. De Itens", 0, 0, "F", "", ""}});
    exec("UPDATE CDOPERC SET GERAREC = 'S'");
    exec("UPDATE PEDIDOC SET CODPRAZO = NULL");
    parametro("PARAFAT", "CHECALIMITECLIENTE", "P");
    sessao.VariantesInstalacao = {S("VarianteLimiteCreditoNaImpressao")};
    static_cast<shell::Sessao &>(shell::globais()) = sessao;
    for (const bool acima : {true, false}) {
        SCOPED_TRACE(acima);
        exec(S("UPDATE CLIENTE SET LIMITECREDITO = :L WHERE CODCLIENTE = '00000007'"),
             {{S("L"), D(acima ? "5" : "1000")}});
        delete TFFatura::aberto();
        delete dig.data();
        TFFatura *f = fatura();
        ASSERT_TRUE(f);
        f->modelo().parcelasInformadas.parcelas[0] = {S("10/04/2026"), D("10.00")};
        imprimeAoPerguntar();
        EXPECT_EQ(faturamento::ExecucaoFatura::pos()->imprimePedido(f->modelo()), !acima);
        QCoreApplication::processEvents();
        EXPECT_EQ(perguntas, acima ? 0 : 1);
        EXPECT_EQ(impresso().contains(S("00000012")), !acima) << impresso().toStdString();
        EXPECT_EQ(!mensagens.mensagens().empty() &&
                      mensagens.mensagens()[0].texto.startsWith(
                          S("O valor deste documento ultrapassou o limite de crédito do cliente")),
                  acima);
        mensagens.limpa();
    }
}

} // namespace

namespace {

// Only with CORVANE_OLHAR_TELA=1: the invoicing form in a real window with the program's steps; OK
// invoices the order, then the print prompt and the duplicata's prompt come up (the printer a file,
// "Visualizar" shows the preview). The order's kit item lists its components in the order printout.
TEST_F(ImpressoesFatura, OlharImpressoes)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    exec("UPDATE CLIENTE SET ENDERECO = 'RUA A', CODCIDADE = '31062' WHERE CODCLIENTE = '00000007'");
    exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE) VALUES ('000030', 'KIT TROCA DE "
         "OLEO', "
         "'KIT', 0)");
    exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE) VALUES ('000031', 'FILTRO DE OLEO', "
         "'UN', 0)");
    teste::insereItemNF(*cx, chave("00000012"), S("000030"), D("1"), D("40"));
    exec(
        "UPDATE PEDIDOI SET CODTRIBUT = '000', CFOP = '5102', QTDEUNIDPADRAO = 1, UNIDADESAIDA = 'KIT' WHERE "
        "CODPROD = '000030'");
    exec("INSERT INTO BAIXANF (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE, PRECOVENDA) "
         "VALUES ('01', '51', '00000012', '000030', '000010', 4, 5)");
    exec("INSERT INTO BAIXANF (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE, PRECOVENDA) "
         "VALUES ('01', '51', '00000012', '000030', '000031', 1, 20)");
    tabulacao("TABULAPD", {{"Pedido", 0, 2, "A", "PEDIDOC", "CODPEDIDO"},
                           {"Codigo", 1, 2, "A", "PEDIDOI", "CODPROD"},
                           {"Descricao", 0, 10, "A", "PRODUTO", "DESCRICAO"},
                           {"COMPONENTES KIT", 1, 4, "M", "", ""},
                           {"Qtd. De Itens", 0, 0, "F", "", ""}});
    exec("UPDATE TABULAPD SET DADOPRODUTO = 'S' WHERE NOME IN ('Codigo', 'Descricao', 'COMPONENTES KIT')");
    tabulacao("TABULANF", {{"Numero Nota Fiscal", 0, 2, "M", "", ""}, {"Qtd. De Itens", 0, 0, "F", "", ""}});
    tabulacao("TABULADP", {{"Documento", 0, 2, "A", "DOCUREC", "CODDOCTO"}});
    exec("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, DT_VENCIMENTO, "
         "VALORDOCTO, VALORDESC) VALUES ('01', '00000007', 'NF', '00000001-A', '5100000012', '2026-04-10', "
         "50, "
         "0)");
    parametro("PARATLM", "EMITEDUPLICATANANF", "S");
    // With CORVANE_OLHAR_PROPOSTA=1 the invoices print in the proposal's form.
    if (qEnvironmentVariable("CORVANE_OLHAR_PROPOSTA") == QLatin1String("1"))
        parametro("PARATLM", "ORCCOMPROPOSTA", "S");
    faturamento::PassosFaturaTela passos;
    faturamento::ExecucaoFatura execucao(passos, *faturamento::ExecucaoFatura::pos());
    const auto antes = TFFatura::executaFaturamento();
    TFFatura::executaFaturamento() = [&] { return &execucao; };
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    shell::MensageiroJanela caixas;
    shell::Mensageiro *anteriorMensageiro = shell::defineMensageiro(&caixas);
    dig->resize(1366, 740);
    f->show();
    f->raise();
    QPointer<TFFatura> guarda(f);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guarda.isNull() || !guarda->isVisible(); }, 30 * 60 * 1000));
    shell::defineMensageiro(anteriorMensageiro);
    TFFatura::executaFaturamento() = antes;
}

} // namespace
