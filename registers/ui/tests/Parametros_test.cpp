#include "registers/ui/InstalaCadastros.h"
#include "registers/ui/LayoutImpressaoForm.h"
#include "registers/ui/ParametrosForm.h"

#include "security/LiberaParametro.h"
#include "shell/inicio/ArvoreMenu.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace cadastros;

namespace {

struct LiberacaoFalsa
{
    explicit LiberacaoFalsa(bool resposta)
    {
        antigo = seguranca::liberaParametroInstalado();
        seguranca::liberaParametroInstalado() = [this, resposta](const QString &chave, bool) {
            chaves << chave;
            return resposta;
        };
    }
    ~LiberacaoFalsa() { seguranca::liberaParametroInstalado() = antigo; }
    std::function<bool(const QString &, bool)> antigo;
    QStringList chaves;
};

QStringList abas(const QTabWidget *t)
{
    QStringList l;
    for (int i = 0; i < t->count(); ++i)
        l << t->tabText(i);
    return l;
}

// The label the form shows beside a control.
QString rotuloDe(QWidget *w)
{
    if (auto *c = qobject_cast<QCheckBox *>(w))
        return c->text();
    auto *form = qobject_cast<QFormLayout *>(w->parentWidget()->layout());
    if (!form)
        return {};
    auto *l = qobject_cast<QLabel *>(form->labelForField(w));
    return l ? l->text() : QString();
}

} // namespace

TEST(ParametrosUi, LocaisMostramOsTextosQueAsMensagensCitam)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    TFCdPaFa f(*c);
    EXPECT_EQ(f.objectName(), QStringLiteral("FCdPaFa"));
    EXPECT_TRUE(abas(f.Paginas).contains(QStringLiteral("gerais")));
    EXPECT_TRUE(abas(f.Paginas).contains(QStringLiteral("Notas Fiscais")));
    EXPECT_TRUE(
        abas(f.Paginas).contains(QStringLiteral("Informações para impressão de boleta no Agrup Docs e NF.")));
    QWidget *conta = f.controle(QStringLiteral("PARAFAT"), QStringLiteral("CTACXAVDVISTA"));
    ASSERT_NE(conta, nullptr);
    EXPECT_EQ(rotuloDe(conta), QStringLiteral("Para vendas a vista, se gerar caixa, usar a conta"));
    QWidget *fracionado = f.controle(QStringLiteral("PARAFAT"), QStringLiteral("CONTROLAPRODUTOFRACIONADO"));
    ASSERT_NE(fracionado, nullptr);
    EXPECT_EQ(rotuloDe(fracionado), QStringLiteral("Controla Venda de Produto Fracionado"));
    // The boleto printer is chosen from the workstation's queues, but may be typed.
    auto *impressora =
        qobject_cast<QComboBox *>(f.controle(QStringLiteral("PARAFAT"), QStringLiteral("IMPRESSORABOLETA")));
    ASSERT_NE(impressora, nullptr);
    EXPECT_TRUE(impressora->isEditable());
    // Columns other dialogs write are not offered here.
    EXPECT_EQ(f.controle(QStringLiteral("PARAFAT"), QStringLiteral("IMPRIMECREDITOFAT")), nullptr);
    EXPECT_EQ(f.controle(QStringLiteral("PARAFAT"), QStringLiteral("CHECALIMITECLIENTE")), nullptr);
}

TEST(ParametrosUi, GravaSoComLiberacaoEPorFilial)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    shell::MensageiroGravador mensagens(true);
    shell::globais().CodEmpresaAtual = QStringLiteral("01");
    TFCdPaFa f(*c);
    auto *conta =
        qobject_cast<QLineEdit *>(f.controle(QStringLiteral("PARAFAT"), QStringLiteral("CTACXAVDVISTA")));
    auto *portal =
        qobject_cast<QLineEdit *>(f.controle(QStringLiteral("PARANFE"), QStringLiteral("PORTALFISCAL")));
    ASSERT_TRUE(conta && portal);
    conta->setText(QStringLiteral("1010001"));
    portal->setText(QStringLiteral("SVRS"));
    // Bank and portfolio share one column: the portfolio starts at its fourth character.
    QWidget *boleta = f.controle(QStringLiteral("PARAFAT"), QStringLiteral("BANCOCARTBOLETANF"));
    ASSERT_NE(boleta, nullptr);
    boleta->findChild<QLineEdit *>(QStringLiteral("Banco"))->setText(QStringLiteral("1"));
    boleta->findChild<QLineEdit *>(QStringLiteral("Carteira"))->setText(QStringLiteral("17"));
    {
        LiberacaoFalsa recusa(false);
        EXPECT_FALSE(f.BtGravarClick());
        EXPECT_EQ(recusa.chaves, QStringList{QStringLiteral("FCdPaFa")});
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_TRUE(
        c->consultar(QStringLiteral("SELECT CTACXAVDVISTA FROM PARAFAT")).primeira().nulo(u"CTACXAVDVISTA"));
    auto *aviso = f.findChild<QLabel *>(QStringLiteral("LbAviso"));
    ASSERT_NE(aviso, nullptr);
    EXPECT_EQ(aviso->text(), QString()) << "nothing saved yet";
    {
        LiberacaoFalsa libera(true);
        EXPECT_TRUE(f.BtGravarClick());
    }
    EXPECT_EQ(aviso->text(), QStringLiteral("Parâmetros da filial 01 gravados."));
    EXPECT_EQ(
        c->consultar(QStringLiteral("SELECT CTACXAVDVISTA FROM PARAFAT")).primeira().texto(u"CTACXAVDVISTA"),
        QStringLiteral("1010001"));
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT BANCOCARTBOLETANF FROM PARAFAT"))
                  .primeira()
                  .texto(u"BANCOCARTBOLETANF"),
              QStringLiteral("1  17"));
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT PORTALFISCAL FROM PARANFE WHERE CODEMPRESA = '01'"))
                  .primeira()
                  .texto(u"PORTALFISCAL"),
              QStringLiteral("SVRS"));
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

// Ctrl+PgDown and Ctrl+PgUp change the page from the keyboard, round from the first to the last, and
// the focus goes with it: what is typed next lands on the page in front.
TEST(ParametrosUi, CtrlPgDownTrocaAPaginaComOFoco)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    shell::globais().CodEmpresaAtual = QStringLiteral("01");
    TFCdPaFa f(*c);
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    auto *paginas = f.findChild<QTabWidget *>();
    ASSERT_TRUE(paginas && paginas->count() > 2);
    f.controle(QStringLiteral("PARAFAT"), QStringLiteral("CTACXAVDVISTA"))->setFocus();
    const struct
    {
        Qt::Key tecla;
        int pagina;
    } passos[] = {{Qt::Key_PageDown, 1}, {Qt::Key_PageUp, 0}, {Qt::Key_PageUp, int(paginas->count()) - 1}};
    for (const auto &p : passos) {
        SCOPED_TRACE(p.pagina);
        QTest::keyClick(QApplication::focusWidget(), p.tecla, Qt::ControlModifier);
        EXPECT_EQ(paginas->currentIndex(), p.pagina);
        EXPECT_TRUE(paginas->currentWidget()->isAncestorOf(QApplication::focusWidget()));
    }
}

TEST(ParametrosUi, ValorGravadoForaDasOpcoesSobreviveAGravacao)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    shell::MensageiroGravador mensagens(true);
    // Values some readers accept but the form does not list.
    c->executar(QStringLiteral("UPDATE PARAFAT SET BLOQUEIACPFCGC = '7', TIPOMENSAGEMBOLETA = 9"));
    TFCdPaFa f(*c);
    qobject_cast<QLineEdit *>(f.controle(QStringLiteral("PARAFAT"), QStringLiteral("CTACXAVDVISTA")))
        ->setText(QStringLiteral("1010001"));
    LiberacaoFalsa libera(true);
    ASSERT_TRUE(f.BtGravarClick()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    const db::Linha l =
        c->consultar(QStringLiteral("SELECT BLOQUEIACPFCGC, TIPOMENSAGEMBOLETA, CTACXAVDVISTA FROM PARAFAT"))
            .primeira();
    EXPECT_EQ(l.texto(u"BLOQUEIACPFCGC"), QStringLiteral("7"));
    EXPECT_EQ(l.inteiro(u"TIPOMENSAGEMBOLETA"), 9);
    EXPECT_EQ(l.texto(u"CTACXAVDVISTA"), QStringLiteral("1010001"));
}

TEST(ParametrosUi, ValorInvalidoAvisaENaoPedeLiberacao)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    shell::MensageiroGravador mensagens(true);
    TFCadPaGe f(*c);
    auto *ano = qobject_cast<QLineEdit *>(f.controle(QStringLiteral("PARACAD"), QStringLiteral("ANOBASE")));
    ASSERT_NE(ano, nullptr);
    ano->setText(QStringLiteral("abc"));
    LiberacaoFalsa libera(true);
    EXPECT_FALSE(f.BtGravarClick());
    EXPECT_TRUE(libera.chaves.isEmpty());
    EXPECT_EQ(mensagens.textos(),
              QStringList{
                  QStringLiteral("Valor inválido no campo \"Ano base (século de anos com dois dígitos)\".")});
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT ANOBASE FROM PARACAD")).primeira().inteiro(u"ANOBASE"), 50);
}

TEST(ParametrosUi, MenuAbreCadaFormUmaVez)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    QTemporaryDir pastaAtual, pastaExe;
    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = pastaAtual.path();
    ambiente.pastaExecutavel = pastaExe.path();
    shell::MensageiroGravador mensagens(true);
    instalaParametros();
    shell::TMenuPrin janela(ambiente);
    janela.dados().CnCorvane().conectar(banco.parametros());

    struct Caso
    {
        const char *item;
        const char *classe;
    };
    const std::vector<Caso> casos = {
        {"ParaGer", "cadastros::TFCadPaGe"},
        {"ParaLoc", "cadastros::TFCdPaFa"},
        {"TabNF", "cadastros::TFTabNF"},
        {"TabPdv", "cadastros::TFTabPdv"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.item);
        janela.executaItem(QLatin1String(k.item));
        // The item's hint is the access name: the form carries it as its Name.
        const shell::ItemMenu *i = shell::FItemMenu(QLatin1String(k.item));
        ASSERT_NE(i, nullptr);
        QWidget *f = janela.formAberto(QString::fromUtf8(i->dica));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(QByteArray(f->metaObject()->className()), QByteArray(k.classe));
        EXPECT_EQ(f->objectName(), QString::fromUtf8(i->dica));
        // A second click brings the open form forward instead of creating another.
        janela.executaItem(QLatin1String(k.item));
        EXPECT_EQ(janela.formAberto(QString::fromUtf8(i->dica)), f);
    }
    EXPECT_EQ(janela.janelasAbertas(), 4);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();

    // Closed, a form frees itself and the menu no longer holds it.
    QPointer<QWidget> pdv = janela.formAberto(QStringLiteral("FTabPdv"));
    ASSERT_TRUE(pdv);
    pdv->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pdv.data(), nullptr);
    EXPECT_EQ(janela.formAberto(QStringLiteral("FTabPdv")), nullptr);
}

TEST(LayoutUi, EditorDoPdvReordenaEGuardaAsLinhasFixas)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    shell::MensageiroGravador mensagens(true);
    c->executar(QStringLiteral("DELETE FROM TABPDV"));
    TFTabPdv f(*c);
    ASSERT_EQ(f.Layouts->count(), 2);
    // An empty layout offers its setting rows, fixed.
    const int fixas = f.Grade->rowCount();
    EXPECT_GT(fixas, 0);
    for (int r = 0; r < fixas; ++r)
        EXPECT_EQ(f.Grade->item(r, TFTabLayout::ColFixo)->text(), QStringLiteral("S"));

    // Two fields added at the end; the second moved above the first.
    f.Grade->setCurrentCell(fixas - 1, 0);
    f.BtIncluirClick();
    f.Grade->item(fixas, TFTabLayout::ColNome)->setText(QStringLiteral("PEDIDOC;NUMERO"));
    f.BtIncluirClick();
    f.Grade->item(fixas + 1, TFTabLayout::ColNome)->setText(QStringLiteral("PEDIDOC;TOTAL"));
    f.move(-1);
    ASSERT_TRUE(f.BtGravarClick());

    const db::Resultado r = c->consultar(QStringLiteral("SELECT NOME, FIXO FROM TABPDV ORDER BY POSICAO"));
    ASSERT_EQ(r.quantidade(), fixas + 2);
    EXPECT_EQ(r[0].texto(u"NOME"), QStringLiteral("PEDIDOC;TOTAL"));
    EXPECT_EQ(r[1].texto(u"NOME"), QStringLiteral("PEDIDOC;NUMERO"));
    for (int i = 2; i < r.quantidade(); ++i)
        EXPECT_EQ(r[i].texto(u"FIXO"), QStringLiteral("S"));

    // "Pular Pagina" stays in every PDV layout.
    for (int i = 0; i < f.Grade->rowCount(); ++i)
        if (f.Grade->item(i, TFTabLayout::ColNome)->text() == QLatin1String("Pular Pagina"))
            f.Grade->setCurrentCell(i, 0);
    const int antes = f.Grade->rowCount();
    f.BtExcluirClick();
    EXPECT_EQ(f.Grade->rowCount(), antes);
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("A linha \"Pular Pagina\" não pode ser excluída.")});

    // A size that is no number is reported and nothing is written.
    mensagens.limpa();
    f.Grade->item(0, TFTabLayout::ColTamanho)->setText(QStringLiteral("dez"));
    EXPECT_FALSE(f.BtGravarClick());
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("Valor inválido na coluna \"Tamanho\" da linha 1.")});
}

// The parameter forms type their values in the registers' own editors: a number takes no letters,
// a date its mask, a list its options by their captions (a letter chooses one), a release
// password in capitals; what is shown is what is saved.
TEST(ParametrosUi, EditoresDosRegistrosParaCadaTipo)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    shell::MensageiroGravador mensagens(true);
    TFCadPaGe gerais(*c);
    TFCdPaFa locais(*c);
    struct Caso
    {
        TFParametros *form;
        const char *tabela, *coluna, *digitado, *mostrado;
    };
    const Caso casos[] = {
        {&gerais, "PARACAD", "ANOBASE", "4x2", "42"},
        {&gerais, "PARACAD", "PRAZOMEDIOORC", "3a0,5", "30,5"},
        {&gerais, "PARACAD", "SENHALIBHASH", "abc1", "ABC1"},
        {&locais, "PARAFAT", "DT_MOVBLOQUEIO", "01122026", "01/12/2026"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.coluna);
        auto *e =
            qobject_cast<QLineEdit *>(k.form->controle(QLatin1String(k.tabela), QLatin1String(k.coluna)));
        ASSERT_NE(e, nullptr);
        e->clear();
        e->setFocus();
        e->home(false);
        QTest::keyClicks(e, QLatin1String(k.digitado));
        EXPECT_EQ(e->text(), QLatin1String(k.mostrado));
    }
    auto *leitor = qobject_cast<shell::EditorLista *>(
        gerais.controle(QStringLiteral("PARACAD"), QStringLiteral("MODELOLEITORDIGITAL")));
    ASSERT_NE(leitor, nullptr);
    EXPECT_EQ(leitor->itemText(0), QStringLiteral("Nenhum"));
    QTest::keyClicks(leitor, QStringLiteral("z"));
    EXPECT_EQ(leitor->valor(), QStringLiteral("0"));

    LiberacaoFalsa libera(true);
    ASSERT_TRUE(gerais.BtGravarClick()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    const db::Linha l =
        c->consultar(QStringLiteral("SELECT ANOBASE, PRAZOMEDIOORC, MODELOLEITORDIGITAL FROM PARACAD"))
            .primeira();
    EXPECT_EQ(l.inteiro(u"ANOBASE"), 42);
    EXPECT_EQ(db::paraDecimal(l.valor(u"PRAZOMEDIOORC")), Decimal::doTexto(QStringLiteral("30.5")));
    EXPECT_EQ(l.texto(u"MODELOLEITORDIGITAL").trimmed(), QStringLiteral("0"));
}

// The PDV import's stock-check switch ticked by a plain user: refused with its message, nothing
// asked nor written; a manager saves it.
TEST(ParametrosUi, DispensaDeChecagemDoPdvRecusadaAoUsuarioComum)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, GERENTE, ATIVO) VALUES ('PEDRO', 'N', 'S')"));
    c->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, GERENTE, ATIVO) VALUES ('JOANA', 'S', 'S')"));
    shell::MensageiroGravador mensagens(true);
    shell::globais().CodEmpresaAtual = QStringLiteral("01");
    shell::globais().UsuarioAtual = QStringLiteral("PEDRO");
    TFCdPaFa f(*c);
    auto *marca = qobject_cast<QCheckBox *>(
        f.controle(QStringLiteral("PARATLM"), QStringLiteral("DISPENSACHECAGEMESTOQUEIMPPDV")));
    ASSERT_NE(marca, nullptr);
    EXPECT_FALSE(marca->isChecked());
    marca->setChecked(true);
    {
        LiberacaoFalsa libera(true);
        EXPECT_FALSE(f.BtGravarClick());
        EXPECT_TRUE(libera.chaves.isEmpty());
    }
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos().front().startsWith(QStringLiteral("Somente um supervisor pode ligar")));
    const auto valor = [&] {
        return c->consultar(QStringLiteral("SELECT DISPENSACHECAGEMESTOQUEIMPPDV AS V FROM PARATLM"))
            .primeira()
            .texto(u"V");
    };
    EXPECT_EQ(valor(), QStringLiteral("N"));
    shell::globais().UsuarioAtual = QStringLiteral("JOANA");
    {
        LiberacaoFalsa libera(true);
        EXPECT_TRUE(f.BtGravarClick());
    }
    EXPECT_EQ(valor(), QStringLiteral("S"));
}
