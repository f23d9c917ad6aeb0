// A new station's first day from an empty database, through the menu's forms and the keyboard
// alone: the branch, a unit, a group, a product with its tax code, a fuel, its tank, a pump of two
// nozzles, an attendant and a shift, the shift opened and closed by the pump totalisers, and the
// closing previewed; then what a sale on terms needs: its operation, a payment term, a city, a client
// and a cashier with a seller, who logs in, opens a shift for today, sells at the counter and prints
// the order; then the branch set to issue NF-e, an order refused for what the registers lack, that
// given in the registers, the branch's certificate and its state's addresses given in the NF-e
// configuration, the order keyed with the oil registered above and invoiced: the invoice
// previewed and its NF-e sent through "Envio da NF-e" to the loopback authority, which authorises it.
// With CORVANE_RASTRO_FOCO=1 the walk prints each field it passes, to find where it stops; with
// CORVANE_OLHAR_TELA=1 (a real display) it rests a moment on each form it opens, to be looked at.
#include "app/Areas.h"
#include "app/Forms.h"
#include "app/tests/EstradaSefaz.h"
#include "app/tests/JanelaDoMenuTeste.h"
#include "billing/digitacao/ui/DigEmNf.h"
#include "billing/faturamento/EmissoresEletronicos.h"
#include "billing/faturamento/ui/Fatura.h"
#include "dbupdate/BancoNovo.h"
#include "nfe/envio/ui/EmissorNFe.h"
#include "nfe/transmissao/ui/ConfiguracaoNFe.h"
#include "printing/PrintFast.h"
#include "printing/ui/TelaImp.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/FrmBasico.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace {

class PrimeiroDiaTest : public teste::JanelaDoMenuTeste
{
protected:
    QString dataMovimento() const override { return S("15/03/2027"); }

    // A window just opened on a loaded machine may not be active yet: its own focus child is where
    // the keys go once it is.
    QWidget *foco() const
    {
        if (QWidget *w = QApplication::focusWidget())
            return w;
        QWidget *topo = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : janela.get();
        return topo->focusWidget() ? topo->focusWidget() : topo;
    }
    QString nomeFoco() const { return foco() ? foco()->objectName() : QString(); }
    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(foco() ? foco() : janela.get(), k, m);
        QCoreApplication::processEvents();
    }
    // Types into the focused field, its text replaced, and leaves it with Enter.
    void digita(const char *texto)
    {
        if (auto *e = qobject_cast<QLineEdit *>(foco()))
            e->selectAll();
        QTest::keyClicks(foco(), QString::fromUtf8(texto));
        tecla(Qt::Key_Return);
    }
    QWidget *abre(const char *item)
    {
        janela->executaItem(QLatin1String(item));
        QCoreApplication::processEvents();
        olha();
        QMdiSubWindow *s = janela->area()->activeSubWindow();
        return s ? s->widget() : nullptr;
    }
    static void olha()
    {
        if (qEnvironmentVariable("CORVANE_OLHAR_TELA") == u"1")
            QTest::qWait(2500);
    }
    // Enter from field to field, typing each listed field's value over what it holds when reached,
    // until `feito` holds (or a few hundred keys). A search a field opens is left without a choice.
    void percorre(const std::map<QString, const char *> &valores, const std::function<bool()> &feito)
    {
        QTimer fechaModais;
        QObject::connect(&fechaModais, &QTimer::timeout, [] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                QTest::keyClick(d, Qt::Key_Escape);
        });
        fechaModais.start(20);
        std::map<QString, int> digitados;
        for (int i = 0; i < 300 && !feito(); ++i) {
            // A composite editor's input is known by the editor's name.
            auto v = valores.end();
            for (QWidget *w = foco(); w && v == valores.end() && !w->isWindow(); w = w->parentWidget())
                v = valores.find(w->objectName());
            if (v != valores.end() && digitados[v->first]++ < 2) {
                const QString valor = QString::fromUtf8(v->second);
                if (auto *e = qobject_cast<QLineEdit *>(foco()); e && e->text() != valor) {
                    e->selectAll();
                    QTest::keyClicks(e, valor);
                } else if (auto *g = qobject_cast<QAbstractSpinBox *>(foco())) {
                    g->selectAll();
                    QTest::keyClicks(g, valor);
                } else if (auto *c = qobject_cast<QComboBox *>(foco())) {
                    // A list takes the letter typed on it, as the clerk picks an entry.
                    QTest::keyClicks(c, valor);
                } else if (auto *m = qobject_cast<QCheckBox *>(foco());
                           m && m->isChecked() != (valor == u"S")) {
                    tecla(Qt::Key_Space);
                }
            }
            if (qEnvironmentVariableIsSet("CORVANE_RASTRO_FOCO"))
                std::fprintf(stderr, "  foco %s [%s]\n", qPrintable(nomeFoco()),
                             foco() ? foco()->metaObject()->className() : "");
            tecla(Qt::Key_Return);
            // A dialog closed leaves the main window to be activated again, as the user's click would.
            if (QApplication::activeWindow() != janela.get()) {
                janela->activateWindow();
                if (!QTest::qWaitForWindowActive(janela.get()))
                    break;
            }
        }
        fechaModais.stop();
    }
    QString linhas(const char *sql)
    {
        QStringList s;
        for (const db::Linha &l : conexao->consultar(QString::fromUtf8(sql))) {
            QStringList campos;
            for (int i = 0; i < l.quantidade(); ++i)
                campos << db::paraTexto(l.valor(i)).trimmed();
            s << campos.join(u'|');
        }
        return s.join(u' ');
    }
    qint64 conta(const char *sql)
    {
        return conexao->consultar(QString::fromUtf8(sql)).primeira().inteiro(u"N");
    }
    static void fecha(QWidget *form)
    {
        if (form)
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    shell::MensageiroGravador mensagens{true};
};

} // namespace

TEST_F(PrimeiroDiaTest, DoBancoNovoAoTurnoEncerrado)
{
    const auto falhas = [this] { return mensagens.textos().join(u'|').toStdString(); };
    // What the first start gives a file it creates.
    dbupdate::PValoresBancoNovo(*conexao);
    // A new database has the federation's states: the branch's is given its rate, then the branch
    // its data.
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM ESTADOS"), 27);
    QWidget *f = abre("Cad00027");
    ASSERT_NE(f, nullptr);
    tecla(Qt::Key_F3);
    digita("MG");
    percorre({{S("ALIQICM"), "18"}},
             [this] { return conta("SELECT COUNT(*) AS N FROM ESTADOS WHERE ALIQICM = 18") > 0; });
    EXPECT_EQ(linhas("SELECT ESTADO FROM ESTADOS WHERE ALIQICM = 18"), S("MG")) << falhas();
    fecha(f);

    f = abre("CdFili");
    ASSERT_NE(f, nullptr);
    // A new database has its head office 01, to be given its data.
    tecla(Qt::Key_F3);
    digita("01");
    percorre(
        {{S("NOMEEMPRESA"), "POSTO CENTRAL"}, {S("RAZAOSOCIAL"), "POSTO CENTRAL LTDA"}, {S("ESTADO"), "MG"}},
        [this] {
            return conta("SELECT COUNT(*) AS N FROM FILIAIS WHERE NOMEEMPRESA = 'POSTO CENTRAL'") > 0;
        });
    EXPECT_EQ(linhas("SELECT CODEMPRESA, NOMEEMPRESA, ESTADO FROM FILIAIS WHERE CODEMPRESA = '01'"),
              S("01|POSTO CENTRAL|MG"))
        << falhas();
    fecha(f);
    mensagens.limpa();

    // A unit and a group.
    f = abre("Cad00013");
    ASSERT_NE(f, nullptr);
    tecla(Qt::Key_F2);
    digita("LT");
    percorre({{S("DESCRICAO"), "LITRO"}, {S("FATORCONVERSAO"), "1"}},
             [this] { return conta("SELECT COUNT(*) AS N FROM UNIDADES WHERE UNIDADE = 'LT'") > 0; });
    EXPECT_EQ(linhas("SELECT UNIDADE, DESCRICAO FROM UNIDADES WHERE UNIDADE = 'LT'"), S("LT|LITRO"))
        << falhas();
    fecha(f);
    mensagens.limpa();

    f = abre("Cad00003");
    ASSERT_NE(f, nullptr);
    tecla(Qt::Key_F2);
    digita("");
    percorre({{S("DESCRICAO"), "COMBUSTIVEIS"}},
             [this] { return conta("SELECT COUNT(*) AS N FROM GRUPROD") > 0; });
    digita("");
    percorre({{S("DESCRICAO"), "LUBRIFICANTES"}},
             [this] { return conta("SELECT COUNT(*) AS N FROM GRUPROD") > 1; });
    EXPECT_EQ(linhas("SELECT CODGRUPO, DESCRICAO FROM GRUPROD ORDER BY CODGRUPO"),
              S("001|COMBUSTIVEIS 002|LUBRIFICANTES"))
        << falhas();
    fecha(f);
    mensagens.limpa();

    // The tax code a product takes is no form's yet.
    conexao->executar(
        S("UPDATE OR INSERT INTO CST (CODTRIBUT, ISENTOOUTRAS) VALUES ('000', 'N') MATCHING (CODTRIBUT)"));

    // The branch's fuel group, in the station parameters: the tanks take only its products.
    f = abre("ParaPst");
    ASSERT_NE(f, nullptr);
    tecla(Qt::Key_G, Qt::AltModifier);
    for (int i = 0; i < 60 && nomeFoco() != S("GrupoCombustivel"); ++i)
        tecla(Qt::Key_Tab);
    ASSERT_EQ(nomeFoco(), S("GrupoCombustivel"));
    digita("1");
    for (int i = 0; i < 60 && !(qobject_cast<QPushButton *>(foco()) && foco()->property("text") == S("Ok"));
         ++i)
        tecla(Qt::Key_Tab);
    QPointer<QWidget> parametros(f);
    tecla(Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(parametros) << falhas();
    EXPECT_EQ(linhas("SELECT CODEMPRESA, GRUPOCOMBUSTIVEL FROM PARAMECF"), S("01|001")) << falhas();
    EXPECT_EQ(shell::globais().GrupoCombustivelEcf, S("001"));
    mensagens.limpa();

    // A product with its tax code, then the fuel.
    f = abre("Cad00002");
    ASSERT_NE(f, nullptr);
    const auto produto = [&](const char *descricao, const char *grupo, const char *preco) {
        tecla(Qt::Key_F2);
        const qint64 antes = conta("SELECT COUNT(*) AS N FROM PRODUTO");
        percorre({{S("TipoProd"), "T"},
                  {S("Descricao"), descricao},
                  {S("CodGrupo"), grupo},
                  {S("UnidadeEnt"), "LT"},
                  {S("UnidadeSaida"), "LT"},
                  {S("CodTribut00"), "0"},
                  {S("AliqIcmsReg00"), "18"},
                  {S("BaseIcmsReg00"), "100"},
                  {S("PrecoCusto"), "4"},
                  {S("Preco"), preco}},
                 [&] { return conta("SELECT COUNT(*) AS N FROM PRODUTO") > antes; });
        tecla(Qt::Key_Escape);
    };
    produto("OLEO 20W50", "2", "25");
    produto("GASOLINA COMUM", "1", "6,29");
    EXPECT_EQ(
        linhas(
            "SELECT CODPROD, DESCRICAO, CODGRUPO, CODTRIBUT00, UNIDADESAIDA FROM PRODUTO ORDER BY CODPROD"),
        S("000001|OLEO 20W50|002|000|LT 000002|GASOLINA COMUM|001|000|LT"))
        << falhas();
    fecha(f);
    mensagens.limpa();

    // The fuel's tank, and a pump of two nozzles drawing from it.
    f = abre("Cad00023");
    ASSERT_NE(f, nullptr);
    tecla(Qt::Key_F2);
    percorre({{S("CODTANQUE"), "1/1"},
              {S("DESCRICAO"), "TANQUE GASOLINA"},
              {S("NUMBICOS"), "2"},
              {S("CODPROD"), "2"},
              {S("CAPACIDADE"), "15000"}},
             [this] { return conta("SELECT COUNT(*) AS N FROM TANQUES") > 0; });
    EXPECT_EQ(linhas("SELECT CODEMPRESA, CODTANQUE, CODPROD FROM TANQUES"), S("01|01/01|000002")) << falhas();
    fecha(f);
    mensagens.limpa();

    f = abre("Cad00024");
    ASSERT_NE(f, nullptr);
    for (const char *bico : {"1", "2"}) {
        tecla(Qt::Key_F2);
        digita("1");
        digita(bico);
        const qint64 antes = conta("SELECT COUNT(*) AS N FROM BOMBAS");
        percorre({{S("DESCRICAO"), "BICO GASOLINA"},
                  {S("CODTANQUE"), "01/01"},
                  {S("PRECOVENDA"), "6,299"},
                  {S("VIRABOMBA"), "999999"},
                  {S("ENCERRANTEINI"), "1000"},
                  {S("CODCONCENTRADOR"), bico},
                  {S("EdtNumSerie"), "SN77"},
                  {S("EdtFabricante"), "ACME"},
                  {S("EdtModelo"), "M1"}},
                 [&] { return nomeFoco() == u"EdtDataLacre"; });
        // No seal yet: Enter goes round the seal's date and number, Ok saves.
        tecla(Qt::Key_F9);
        EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM BOMBAS"), antes + 1) << falhas();
        tecla(Qt::Key_Escape);
    }
    EXPECT_EQ(
        linhas("SELECT CODBICO, CODTANQUE, CAST(ENCERRANTEINI AS INTEGER) FROM BOMBAS ORDER BY CODBICO"),
        S("01/01|01/01|1000 01/02|01/01|1000"))
        << falhas();
    fecha(f);
    mensagens.limpa();

    // An attendant and a shift.
    f = abre("Cad00015");
    ASSERT_NE(f, nullptr);
    tecla(Qt::Key_F2);
    digita("");
    percorre({{S("NOME"), "ANA"}, {S("CGCCPF"), "52998224725"}, {S("ESTADO"), "MG"}},
             [this] { return conta("SELECT COUNT(*) AS N FROM VENDEND") > 0; });
    EXPECT_EQ(linhas("SELECT CODVENDEDOR, NOME FROM VENDEND"), S("0001|ANA")) << falhas();
    fecha(f);
    mensagens.limpa();

    f = abre("Turnos1");
    ASSERT_NE(f, nullptr);
    tecla(Qt::Key_F2);
    digita("");
    percorre({{S("DESCRICAO"), "MANHA"}}, [this] { return conta("SELECT COUNT(*) AS N FROM TURNOS") > 0; });
    EXPECT_EQ(linhas("SELECT CODTURNO, DESCRICAO FROM TURNOS"), S("01|MANHA")) << falhas();
    fecha(f);
    mensagens.limpa();

    // The shift opened for the attendant, ticked with Space.
    f = abre("Turnos");
    ASSERT_NE(f, nullptr);
    tecla(Qt::Key_F2);
    percorre({{S("DataIni"), "15032027"},
              {S("HoraIni"), "06"},
              {S("DataFim"), "15032027"},
              {S("HoraFim"), "1400"},
              {S("CodTurno"), "1"}},
             [this] { return nomeFoco() == u"ListaFrentistas"; });
    tecla(Qt::Key_Space);
    tecla(Qt::Key_Return);
    tecla(Qt::Key_F9);
    EXPECT_EQ(linhas("SELECT CODTURNO, CODVENDEDOR, STATUS FROM MVTURNO"), S("01|0001|N")) << falhas();
    tecla(Qt::Key_Escape);
    fecha(f);
    mensagens.limpa();

    // Closed by the totalisers: the finals typed in the nozzle grid, 10 and 20 litres.
    f = abre("Encerra");
    ASSERT_NE(f, nullptr);
    mensagens.limpa();
    tecla(Qt::Key_F2);
    digita("1");
    if (nomeFoco() == u"DtAbertura")
        digita("15032027");
    digita("15032027");
    const auto naGrade = [this](const char *texto) {
        for (const char *c = texto; *c; ++c)
            QTest::keyClick(foco(), *c);
        tecla(Qt::Key_Return);
    };
    naGrade("1010");
    tecla(Qt::Key_Return);
    naGrade("1020");
    tecla(Qt::Key_Return);
    tecla(Qt::Key_F9);
    EXPECT_EQ(linhas("SELECT CODBICO, CAST(ENCERRANTEINI AS INTEGER) FROM BOMBAS ORDER BY CODBICO"),
              S("01/01|1010 01/02|1020"))
        << falhas();
    EXPECT_EQ(linhas("SELECT STATUS FROM MVTURNO"), S("S")) << falhas();

    // The stored closing consulted and printed to the preview: the options taken as offered, the
    // destination answered from the keyboard.
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    digita("1");
    if (nomeFoco() == u"DtAbertura")
        digita("15032027");
    digita("15032027");
    QStringList previa;
    const impressao::ApresentadorPreview anterior = impressao::defineApresentadorPreview(
        [&previa](impressao::TPrintFast &, const impressao::DadosPreview &d) { previa = d.texto; });
    QTimer responde;
    QObject::connect(&responde, &QTimer::timeout, [] {
        QWidget *m = QApplication::activeModalWidget();
        if (!m)
            return;
        if (qobject_cast<impressao::TTelaImp *>(m))
            QTest::keyClick(m, Qt::Key_V, Qt::AltModifier);
        else
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m, Qt::Key_Return);
    });
    responde.start(30);
    tecla(Qt::Key_F7);
    responde.stop();
    impressao::defineApresentadorPreview(anterior);
    ASSERT_FALSE(previa.isEmpty()) << falhas();
    EXPECT_TRUE(previa.filter(S("TURNO..: 01 - MANHA")).size() == 1) << previa.join(u'\n').toStdString();
    for (const char *leitura : {"01/01   GASOLINA COMUM", "01/02   GASOLINA COMUM"})
        EXPECT_EQ(previa.filter(QLatin1String(leitura)).size(), 1) << leitura;
    EXPECT_TRUE(previa.filter(S("1.010,000")).size() == 1 && previa.filter(S("1.020,000")).size() == 1);
    const QStringList total = previa.filter(S("000002  GASOLINA COMUM"));
    ASSERT_EQ(total.size(), 1);
    EXPECT_TRUE(total.front().contains(S("30,000"))) << total.front().toStdString();
    fecha(f);

    mensagens.limpa();

    // What a sale on terms needs: its operation, a payment term, the client's city and the client.
    f = abre("Cad00033");
    ASSERT_NE(f, nullptr);
    tecla(Qt::Key_F2);
    percorre({{S("DESCRICAO"), "VENDA"},
              {S("ATIVO"), "S"},
              {S("TPOPERACAO"), "2"},
              {S("NOP"), "5102"},
              {S("ATUALEST"), "S"},
              {S("GERAREC"), "S"},
              {S("INTCXA"), "2"},
              {S("ICMS"), "S"},
              {S("IMPRIMENF"), "S"}},
             [this] { return conta("SELECT COUNT(*) AS N FROM CDOPERC") > 0; });
    EXPECT_EQ(linhas("SELECT CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC, INTCXA FROM CDOPERC"),
              S("001|VENDA|2|S|S|S|2"))
        << falhas();
    fecha(f);
    mensagens.limpa();

    // A new database has the cash term; Enter from the last field reaches Ok.
    f = abre("Cad00032");
    ASSERT_NE(f, nullptr);
    tecla(Qt::Key_F2);
    percorre({{S("Descricao"), "30 DIAS"}, {S("Prazo1"), "30"}},
             [this] { return conta("SELECT COUNT(*) AS N FROM CONDPAG") > 1; });
    EXPECT_EQ(linhas("SELECT CODPRAZO, DESCRICAO, PRAZO1 FROM CONDPAG ORDER BY CODPRAZO"),
              S("000|À VISTA|0 001|30 DIAS|30"))
        << falhas();
    fecha(f);
    mensagens.limpa();

    f = abre("Cad00026");
    ASSERT_NE(f, nullptr);
    tecla(Qt::Key_F2);
    percorre({{S("CIDADE"), "BELO HORIZONTE"}, {S("ESTADO"), "MG"}, {S("CODMUNICIPIO"), "3106200"}},
             [this] { return conta("SELECT COUNT(*) AS N FROM CIDADES") > 0; });
    EXPECT_EQ(linhas("SELECT CODCIDADE, CIDADE, CODMUNICIPIO FROM CIDADES"),
              S("00001|BELO HORIZONTE|3106200"))
        << falhas();
    fecha(f);
    mensagens.limpa();

    f = abre("Cad00018");
    ASSERT_NE(f, nullptr);
    tecla(Qt::Key_F2);
    percorre({{S("Nome"), "JOAO DA SILVA"},
              {S("CGCCPF"), "52998224725"},
              {S("Endereco"), "RUA A"},
              {S("Bairro"), "CENTRO"},
              {S("Estado"), "MG"},
              {S("CodCidade"), "1"},
              {S("Cep"), "30100000"}},
             [this] { return nomeFoco() == u"Observacao"; });
    // The remarks keep Enter for their lines: Ok by its letter.
    tecla(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(linhas("SELECT CODCLIENTE, NOME, CODCIDADE FROM CLIENTE WHERE CODCLIENTE <> '00000000'"),
              S("00000001|JOAO DA SILVA|00001"))
        << falhas();
    fecha(f);
    mensagens.limpa();

    // ADMIN gets no seller: the cashier is a user of its own, given the attendant as seller. MESTRE
    // also reaches the PDV's settings.
    f = abre("CdUsu");
    ASSERT_NE(f, nullptr);
    tecla(Qt::Key_F2);
    digita("MESTRE");
    percorre({{S("SENHADIGITADA"), "caixa1"},
              {S("SENHAREDIGITADA"), "caixa1"},
              {S("NOME"), "ANA CAIXA"},
              {S("CODVENDEDOR"), "1"},
              {S("CODEMPRESA"), "01"}},
             [this] { return nomeFoco() == u"TEMPOOCIOSO"; });
    // A new user starts inactive and Enter passes over the marks: "Ativo" is ticked from Tab.
    for (int i = 0; i < 60 && nomeFoco() != u"ATIVO"; ++i)
        tecla(Qt::Key_Backtab);
    ASSERT_EQ(nomeFoco(), S("ATIVO"));
    tecla(Qt::Key_Space);
    tecla(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(linhas("SELECT USUARIO, CODVENDEDOR, CODEMPRESA, ATIVO FROM CADUSUA WHERE USUARIO = 'MESTRE'"),
              S("MESTRE|0001|01|S"))
        << falhas();
    fecha(f);
    mensagens.limpa();

    // The cashier logs in through the login window: ADMIN's first password is asked before it, the
    // window about the program closed when it is ready. The login opens the branch's cash period
    // around the movement date, today's.
    // A timer does not fire again while its own call is still running, and each window opens inside
    // the keys typed into the last: every look is a timer of its own.
    std::vector<QPointer<QDialog>> atendidos;
    bool atendendo = true;
    std::function<void()> atende = [&] {
        QTimer::singleShot(50, qApp, [&] {
            if (!atendendo)
                return;
            atende();
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d || std::find(atendidos.begin(), atendidos.end(), d) != atendidos.end())
                return;
            const auto alvo = [d]() -> QWidget * { return d->focusWidget() ? d->focusWidget() : d; };
            const auto digita = [&alvo](const QString &texto) {
                QTest::keyClicks(alvo(), texto);
                QTest::keyClick(alvo(), Qt::Key_Return);
            };
            if (d->objectName() == u"DefineSenhaAdmin") {
                atendidos.emplace_back(d);
                digita(S("admin1"));
                digita(S("admin1"));
            } else if (d->objectName() == u"TelaSenha") {
                atendidos.emplace_back(d);
                digita(S("MESTRE"));
                digita(S("caixa1"));
                // The date and the branch as offered, then Ok.
                for (int i = 0; i < 3 && QApplication::activeModalWidget() == d; ++i)
                    QTest::keyClick(alvo(), Qt::Key_Return);
            } else if (auto *ok = d->findChild<QPushButton *>(S("BtOk")); ok && ok->isEnabled()) {
                atendidos.emplace_back(d);
                ok->click();
            }
        });
    };
    atende();
    janela->executaItem(S("User"));
    QCoreApplication::processEvents();
    atendendo = false;
    QTest::qWait(120); // the last look, pending, ends before its state goes
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(shell::globais().UsuarioAtual, S("MESTRE"));
    EXPECT_EQ(shell::globais().DataMovAtual, hoje.toString(S("dd/MM/yyyy")));
    EXPECT_EQ(linhas("SELECT CODEMPRESA, DATAINI, DATAFIM FROM PERICXA"),
              S("01|%1|%2")
                  .arg(hoje.addDays(-7).toString(S("dd/MM/yyyy")), hoje.addDays(1).toString(S("dd/MM/yyyy"))))
        << falhas();
    mensagens.limpa();

    // The counter sells in the shift that holds the moment: the cashier's attendant gets one for
    // the whole of today, opened through the form.
    const QString hojeDigitado = hoje.toString(S("ddMMyyyy"));
    f = abre("Turnos");
    ASSERT_NE(f, nullptr);
    tecla(Qt::Key_F2);
    percorre({{S("DataIni"), qPrintable(hojeDigitado)},
              {S("HoraIni"), "0000"},
              {S("DataFim"), qPrintable(hojeDigitado)},
              {S("HoraFim"), "2359"},
              {S("CodTurno"), "1"}},
             [this] { return nomeFoco() == u"ListaFrentistas"; });
    tecla(Qt::Key_Space);
    tecla(Qt::Key_Return);
    tecla(Qt::Key_F9);
    EXPECT_EQ(
        conexao
            ->consultar(S("SELECT COUNT(*) AS N FROM MVTURNO WHERE STATUS = 'N' AND CODVENDEDOR = '0001' "
                          "AND DTMOVIMENTO = :PDIA AND DTTERMINO = :PDIA"),
                        {{S("PDIA"), hoje}})
            .primeira()
            .inteiro(u"N"),
        1)
        << falhas();
    tecla(Qt::Key_Escape);
    fecha(f);
    mensagens.limpa();

    // The counter opens for the cashier in that shift.
    janela->executaItem(S("NFiscal"));
    QCoreApplication::processEvents();
    EXPECT_EQ(shell::globais().CodTurnoAtual, S("01")) << falhas();
    QMdiSubWindow *pdv = janela->area()->activeSubWindow();
    ASSERT_NE(pdv, nullptr) << falhas();
    EXPECT_EQ(pdv->widget()->objectName(), S("FPDVNFisc")) << falhas();
    // No default operation yet: the counter says so, and who sets it where. The cashier sets it
    // from the counter's own settings (Home), typed into its field, and Ok.
    EXPECT_EQ(mensagens.textos().filter(S("operação padrão não informada")).size(), 1) << falhas();
    mensagens.limpa();
    // The counter's settings (Home): the fields given typed in, then Ok.
    const auto configura = [&](const std::map<QString, const char *> &campos) {
        bool configurou = false;
        QTimer::singleShot(100, qApp, [&] {
            QWidget *d = QApplication::activeModalWidget();
            auto *ok = d && d->objectName() == u"FCoPDVNF" ? d->findChild<QPushButton *>(S("BtOk")) : nullptr;
            if (!ok)
                return;
            configurou = true;
            for (const auto &[nome, valor] : campos)
                if (auto *e = d->findChild<QLineEdit *>(nome)) {
                    e->setFocus();
                    e->selectAll();
                    QTest::keyClicks(e, QString::fromUtf8(valor));
                    QTest::keyClick(e, Qt::Key_Return);
                }
            ok->click();
            if (QApplication::activeModalWidget() == d)
                d->close();
        });
        tecla(Qt::Key_Home);
        // The dialog closed leaves the window to be activated again.
        janela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        return configurou;
    };
    EXPECT_TRUE(configura({{S("TpOpPad"), "1"}})) << falhas();
    EXPECT_EQ(linhas("SELECT TPOPPAD FROM PARAFAT"), S("001")) << falhas();
    mensagens.limpa();

    // A counter sale: F2, the order's number, Enter through the header to the items, two of the
    // oil, and F12 to the closing, paid with 50 in cash, or with 20 in cash and the rest on the
    // client's credit (F9, the client and the term, its "O&k"); what the closing said.
    const auto vende = [&](bool aPrazo = false) -> std::optional<QStringList> {
        tecla(Qt::Key_F2);
        EXPECT_EQ(nomeFoco(), S("CodPedido")) << falhas();
        digita("1");
        for (int i = 0; i < 12 && nomeFoco() != u"GridPDV"; ++i)
            tecla(Qt::Key_Return);
        EXPECT_EQ(nomeFoco(), S("GridPDV")) << falhas();
        for (const char *c : {"1", "2"}) {
            QTest::keyClicks(foco(), QLatin1String(c));
            tecla(Qt::Key_Return);
        }
        EXPECT_EQ(falhas(), "");
        mensagens.limpa();
        std::optional<QStringList> ditos;
        teste::quandoModal([&](QWidget *w) {
            auto *entrada = w->findChild<QWidget *>(S("Entrada"));
            if (w->objectName() != u"FPDVEnc" || !entrada ||
                !QTest::qWaitFor([&] { return QApplication::focusWidget() == entrada; })) {
                w->close();
                return;
            }
            QTest::keyClicks(entrada, aPrazo ? S("20") : S("50"));
            QTest::keyClick(entrada, Qt::Key_Return);
            if (aPrazo) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
                auto *cliente = w->findChild<QWidget *>(S("CodCliente"));
                if (!cliente || !QTest::qWaitFor([&] { return QApplication::focusWidget() == cliente; })) {
                    std::fprintf(stderr, "  receber: foco %s\n", qPrintable(nomeFoco()));
                    w->close();
                    return;
                }
                // The client, then the term (the header's, none here), each with Enter.
                for (QWidget *campo : {cliente, w->findChild<QWidget *>(S("CodPrazo"))}) {
                    if (QApplication::focusWidget() != campo)
                        break;
                    QTest::keyClicks(campo, S("1"));
                    QTest::keyClick(campo, Qt::Key_Return);
                }
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
                // Back on the closing's own tab, its cash field in focus.
                if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == entrada; })) {
                    std::fprintf(stderr, "  receber Ok: foco %s\n", qPrintable(nomeFoco()));
                    w->close();
                    return;
                }
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
            ditos = mensagens.textos();
            if (QApplication::activeModalWidget() == w)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            if (QApplication::activeModalWidget() == w)
                w->close();
        });
        tecla(Qt::Key_F12);
        janela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        return ditos;
    };
    // No cash account is set yet: the closing refuses and says which setting is missing, and leaves
    // nothing written.
    std::optional<QStringList> ditos = vende();
    ASSERT_TRUE(ditos) << falhas();
    EXPECT_EQ(ditos->filter(S("nenhuma conta caixa foi informada nos parâmetros")).size(), 1)
        << ditos->join(u'|').toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM PEDIDOC"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM MOVIMEN"), 0);
    fecha(pdv->widget());
    mensagens.limpa();

    // The cash account a sale's cash is credited to, registered, and set as the counter's.
    f = abre("Cad00039");
    ASSERT_NE(f, nullptr);
    tecla(Qt::Key_F2);
    digita("1110001");
    percorre({{S("DESCRICAO"), "CAIXA"}, {S("DC"), "C"}},
             [this] { return conta("SELECT COUNT(*) AS N FROM PCONTAS") > 0; });
    EXPECT_EQ(linhas("SELECT CONTACX, DESCRICAO, DC FROM PCONTAS"), S("1110001|CAIXA|C")) << falhas();
    fecha(f);
    mensagens.limpa();
    // The head office's cash started at zero with the database.
    EXPECT_EQ(linhas("SELECT CODEMPRESA, CAST(SALDO AS INTEGER), SALDOINICIAL FROM SALDOST"), S("01|0|S"));
    janela->executaItem(S("NFiscal"));
    QCoreApplication::processEvents();
    pdv = janela->area()->activeSubWindow();
    ASSERT_NE(pdv, nullptr) << falhas();
    mensagens.limpa();
    EXPECT_TRUE(configura({{S("CtaCxaVdVista"), "1110001"}})) << falhas();
    EXPECT_EQ(linhas("SELECT TPOPPAD, CTACXAVDVISTA FROM PARAFAT"), S("001|1110001")) << falhas();
    mensagens.limpa();

    // Sold and closed with cash and the client's credit: the order, its cash, its receivable, and the
    // order printed to the preview, the prompt answered from the keyboard.
    previa.clear();
    const impressao::ApresentadorPreview semPrevia = impressao::defineApresentadorPreview(
        [&previa](impressao::TPrintFast &, const impressao::DadosPreview &d) { previa = d.texto; });
    QTimer imprime;
    QObject::connect(&imprime, &QTimer::timeout, [] {
        if (auto *m = qobject_cast<impressao::TTelaImp *>(QApplication::activeModalWidget()))
            QTest::keyClick(m, Qt::Key_V, Qt::AltModifier);
    });
    imprime.start(30);
    ditos = vende(true);
    imprime.stop();
    impressao::defineApresentadorPreview(semPrevia);
    ASSERT_TRUE(ditos) << falhas();
    // A new database has no print settings for the order: the prompt itself, open, says where they
    // are set.
    EXPECT_EQ(*ditos,
              QStringList{S("Relatório não configurado.\rClique no botão CONFIGURAR para configurá-lo.")})
        << ditos->join(u'|').toStdString();
    EXPECT_EQ(linhas("SELECT CODPEDIDO, CAST(TOTALPEDIDO AS NUMERIC(15, 2)) FROM PEDIDOC"),
              S("00000001|50.00"))
        << falhas();
    EXPECT_EQ(linhas("SELECT CONTACX, DC, CAST(VALORMOV AS NUMERIC(15, 2)) FROM MOVIMEN"),
              S("1110001|C|20.00"))
        << falhas();
    EXPECT_EQ(linhas("SELECT CODCLIENTE, TIPODOCTO, CAST(VALORDOCTO AS NUMERIC(15, 2)) FROM DOCUREC"),
              S("00000001|AV|30.00"))
        << falhas();
    EXPECT_EQ(previa.filter(S("OLEO 20W50")).size(), 1) << previa.join(u'\n').toStdString();
    fecha(pdv->widget());
    mensagens.limpa();

    // The branch issues NF-e, in the authority's test environment: "Parâmetros Locais", its page
    // "NF-e" brought forward from its tab (Tab to the tabs, Right), the lists by their letters, "&Gravar".
    f = abre("ParaLoc");
    ASSERT_NE(f, nullptr);
    auto *paginas = f->findChild<QTabWidget *>();
    ASSERT_NE(paginas, nullptr);
    for (int i = 0; i < 40 && !qobject_cast<QTabBar *>(foco()); ++i)
        tecla(Qt::Key_Tab);
    for (int i = 0; i < 10 && paginas->tabText(paginas->currentIndex()) != u"NF-e"; ++i)
        tecla(Qt::Key_Right);
    ASSERT_EQ(paginas->tabText(paginas->currentIndex()), S("NF-e"));
    // The invoicing asks for the portal and the XML's version before an NF-e order is saved.
    for (const auto &[campo, texto] : {std::pair{"TIPOAMBIENTE", "H"},
                                       {"PORTALFISCAL", "http://www.portalfiscal.inf.br/nfe"},
                                       {"VERSAOPROCDISTXML", "2.00"},
                                       {"CODREGTRIBUT", "R"}}) {
        for (int i = 0; i < 20 && nomeFoco() != QLatin1String(campo); ++i)
            tecla(Qt::Key_Tab);
        ASSERT_EQ(nomeFoco(), QLatin1String(campo));
        QTest::keyClicks(foco(), QString::fromUtf8(texto));
    }
    tecla(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(linhas("SELECT CODEMPRESA, TIPOAMBIENTE, VERSAOPROCDISTXML, CODREGTRIBUT FROM PARANFE"),
              S("01|2|2.00|3"))
        << falhas();
    fecha(f);
    mensagens.limpa();

    // An NF-e order: the header's Ok names what the registers lack, and nothing is saved.
    f = abre("DigEmiNf");
    ASSERT_NE(f, nullptr);
    auto *dig = qobject_cast<faturamento::TFDigEmNf *>(f);
    ASSERT_NE(dig, nullptr);
    const std::map<QString, const char *> cabecalho = {{S("CodOper"), "1"},
                                                       {S("CodPedido"), "2"},
                                                       {S("CodCliente"), "1"},
                                                       {S("CodPrazo"), "1"},
                                                       {S("CodVendedor"), "1"}};
    tecla(Qt::Key_F2);
    percorre(cabecalho, [&] { return dig->entrada()->ModoItens || !mensagens.textos().isEmpty(); });
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Nota Fiscal Eletrônica não poderá ser emitida, motivo(s):\r\n"
                            " - País do cliente não informado.\r\n"
                            " - Endereço NF-e do cliente não informado.\r\n"
                            " - Número do endereço NF-e do cliente não informado.\r\n"
                            " - Cidade da filial sem código de município.\r\n"
                            " - Número do endereço da filial não informado.\r\n"
                            " - CNAE da filial não informado.")});
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM PEDIDOC WHERE TIPOPEDIDO = '51'"), 0);
    tecla(Qt::Key_Escape);
    fecha(f);
    mensagens.limpa();

    // What it named, given through the registers: the country, the branch's address and activity,
    // the client's NF-e address.
    f = abre("CadPais");
    ASSERT_NE(f, nullptr);
    tecla(Qt::Key_F2);
    digita("1058");
    percorre({{S("NOMEPAIS"), "BRASIL"}}, [this] { return conta("SELECT COUNT(*) AS N FROM PAISES") > 0; });
    EXPECT_EQ(linhas("SELECT CODPAIS, NOMEPAIS FROM PAISES"), S("1058|BRASIL")) << falhas();
    fecha(f);
    mensagens.limpa();

    f = abre("CdFili");
    ASSERT_NE(f, nullptr);
    tecla(Qt::Key_F3);
    digita("01");
    percorre({{S("CGC"), "11222333000181"},
              {S("INSCEST"), "0623079040081"},
              {S("ENDERECO"), "AV AMAZONAS"},
              {S("NUMERO"), "100"},
              {S("BAIRRO"), "CENTRO"},
              {S("CIDADE"), "BELO HORIZONTE"},
              {S("CODCIDADE"), "3106200"},
              {S("CEP"), "30180001"},
              {S("TELEFONE"), "3132221111"},
              {S("CNAE"), "4731800"}},
             [this] { return conta("SELECT COUNT(*) AS N FROM FILIAIS WHERE CNAE = '4731800'") > 0; });
    EXPECT_EQ(linhas("SELECT NUMERO, CODCIDADE, CNAE FROM FILIAIS WHERE CODEMPRESA = '01'"),
              S("100|00001|4731800"))
        << falhas();
    fecha(f);
    mensagens.limpa();

    // The client: the country on its first pages, then Ctrl+PgDown to "Cobrança/Entrega/Nfe" for the
    // NF-e address.
    f = abre("Cad00018");
    ASSERT_NE(f, nullptr);
    tecla(Qt::Key_F3);
    digita("1");
    percorre({{S("CodPais"), "1058"}}, [this] { return nomeFoco() == u"OptanteSimples"; });
    auto *paginasCliente = f->findChild<QTabWidget *>(S("Paginas"));
    ASSERT_NE(paginasCliente, nullptr);
    for (int i = 0;
         i < 4 && paginasCliente->tabText(paginasCliente->currentIndex()) != u"Cobrança/Entrega/Nfe"; ++i)
        tecla(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(paginasCliente->tabText(paginasCliente->currentIndex()), S("Cobrança/Entrega/Nfe"));
    percorre({{S("EnderecoNfe"), "RUA A"}, {S("NumeroNfe"), "10"}},
             [this] { return nomeFoco() == u"ComplementoNfe"; });
    tecla(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(
        linhas("SELECT C.CODPAIS, C.CODCIDADEENT, K.ENDERECONFE, K.NUMERONFE FROM CLIENTE C JOIN COMPCLIE K "
               "ON K.CODCLIENTE = C.CODCLIENTE WHERE C.CODCLIENTE = '00000001'"),
        S("1058|00001|RUA A|10"))
        << falhas();
    fecha(f);
    mensagens.limpa();

    // An order of the oil registered above, keyed in the order entry: the header with Enter, "&OK",
    // the item with Enter to its Ok.
    f = abre("DigEmiNf");
    ASSERT_NE(f, nullptr);
    dig = qobject_cast<faturamento::TFDigEmNf *>(f);
    ASSERT_NE(dig, nullptr);
    tecla(Qt::Key_F2);
    percorre(cabecalho, [&] { return dig->entrada()->ModoItens || !mensagens.textos().isEmpty(); });
    ASSERT_TRUE(dig->entrada()->ModoItens) << falhas();
    EXPECT_EQ(
        linhas("SELECT CODPEDIDO, CODCLIENTE, CODPRAZO, CODVENDEDOR FROM PEDIDOC WHERE TIPOPEDIDO = '51'"),
        S("00000002|00000001|001|0001"))
        << falhas();
    mensagens.limpa();
    percorre({{S("CodProd"), "1"}, {S("Quantidade"), "2"}}, [&] { return nomeFoco() == u"BtOkItem"; });
    tecla(Qt::Key_Return);
    EXPECT_EQ(
        linhas("SELECT CODPROD, CAST(QUANTIDADE AS INTEGER), CODTRIBUT FROM PEDIDOI WHERE TIPOPEDIDO = '51'"),
        S("000001|2|000"))
        << falhas();
    mensagens.limpa();

    // "Configuração da NF-e": the branch's certificate chosen among the A1 files of the certificate
    // folder (the test's, where the menu gives the program's), and its state's homologation addresses
    // of the normal emission typed over with the loopback authority's, from the keyboard.
    teste::SefazLocal sefaz;
    QDir certificados(pasta.filePath(S("certificados")));
    ASSERT_TRUE(certificados.mkpath(S(".")));
    {
        QFile a1(certificados.filePath(S("cliente.pfx")));
        ASSERT_TRUE(a1.open(QIODevice::WriteOnly));
        a1.write("A1");
    }
    auto *conf = new nfe::TFConfiguracaoNFe(janela->dados().CnCorvane(), certificados.path());
    janela->area()->addSubWindow(conf)->show();
    janela->area()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(conf->parentWidget()));
    QCoreApplication::processEvents();
    olha();
    tecla(Qt::Key_F2);
    digita("01");
    ASSERT_EQ(foco(), conf->NomeCertificado) << falhas();
    // Enter on the blank name lists the folder's files; Enter in the list takes the one there.
    teste::quandoModal([](QWidget *m) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m, Qt::Key_Return);
    });
    tecla(Qt::Key_Return);
    // The dialog closed leaves the main window to be activated again, as the user's click would.
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    EXPECT_EQ(conf->NomeCertificado->text(), S("cliente.pfx")) << falhas();
    ASSERT_EQ(foco(), conf->ProxyURL) << falhas();
    tecla(Qt::Key_Return); // no proxy
    tecla(Qt::Key_Return);
    QTableWidget *enderecos = conf->GridEnderecos;
    ASSERT_EQ(foco(), enderecos) << falhas();
    const auto linhaDe = [enderecos](int i, int c) { return enderecos->item(i, c)->text(); };
    for (int i = 0; i < enderecos->rowCount() && (linhaDe(enderecos->currentRow(), 1) != u"Homologação" ||
                                                  linhaDe(enderecos->currentRow(), 2) != u"Normal");
         ++i)
        tecla(Qt::Key_Down);
    olha();
    for (int i = 0; i < 6; ++i) {
        const QString servico = linhaDe(enderecos->currentRow(), 0);
        tecla(Qt::Key_Return); // the address open to be corrected
        ASSERT_NE(qobject_cast<QLineEdit *>(foco()), nullptr) << servico.toStdString();
        tecla(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(foco(), sefaz.servidor.url(servico));
        tecla(Qt::Key_Return); // confirmed, one row down
    }
    olha();
    tecla(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(falhas(), "");
    EXPECT_EQ(
        linhas("SELECT TEXTOCERTIFICADO FROM NFECERT"),
        S("nomeCertificado=cliente.pfx nomeCSP= proxyURL= proxyUsuario= proxySenha= serieCertificado="));
    EXPECT_EQ(conta(QString(S("SELECT COUNT(*) AS N FROM ENDERECOSNFE WHERE UF = 'MG' AND TIPOAMBIENTE = '2' "
                              "AND TIPOEMISSAO = '1' AND URL = '%1' || SERVICO"))
                        .arg(sefaz.servidor.url(QString()))
                        .toUtf8()
                        .constData()),
              6);
    fecha(conf);
    mensagens.limpa();
    // Back on the order entry, where the clerk left it.
    janela->area()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(f->parentWidget()));
    QCoreApplication::processEvents();

    // "&Faturar" (F6): the invoicing form on the order; Enter through it to its OK. The invoice is
    // printed to the preview, and its NF-e goes through "Envio da NF-e" to the loopback authority,
    // which authorises it with the certificate and the addresses given above.
    sefaz.tempoTotalMs = 20000;
    sefaz.liga(*conexao, pasta.path(), S("MG"), true);
    // The authority's answers as the fixture's, from this branch's state (31).
    const auto deMinas = [](const QJsonArray &respostas) {
        QJsonArray r;
        for (const QJsonValue &v : respostas)
            r.append(teste::ServidorSoap::resposta(
                v.toObject()[S("xml")].toString().replace(S("<cUF>35</cUF>"), S("<cUF>31</cUF>"))));
        return r;
    };
    sefaz.servidor.cenario(
        {{"NfeRecepcao2", deMinas(teste::lote103())},
         {"NfeRetRecepcao2", deMinas(teste::recibo104(teste::protNFe("100", "Autorizado o uso da NF-e")))}});
    nfe::instalaPerguntaSenhaCertificado([](const QString &) -> std::optional<QString> {
        return QString::fromLatin1(teste::ServidorSoap::senhaCertificado());
    });
    nfe::EmissorNFe emissor([this]() -> db::Conexao & { return *conexao; }, sefaz.portas, sefaz.fonte);
    faturamento::EmissoresNota &emissores = faturamento::EmissoresNota::programa();
    const faturamento::EmissoresNota emissoresAntes = emissores;
    emissores.nfe = &emissor;
    previa.clear();
    const impressao::ApresentadorPreview semNota = impressao::defineApresentadorPreview(
        [&previa](impressao::TPrintFast &, const impressao::DadosPreview &d) { previa = d.texto; });
    tecla(Qt::Key_F6);
    QPointer<faturamento::TFFatura> fat = faturamento::TFFatura::aberto();
    ASSERT_TRUE(fat) << falhas();
    EXPECT_EQ(falhas(), "");
    olha();
    // Before OK the form shows the ICMS the invoice is written with.
    EXPECT_EQ(fat->BaseIcm->text(), S("50,00"));
    EXPECT_EQ(fat->ValorIcm->text(), S("9,00"));
    QStringList janelas; // the windows the invoicing opened, in order
    QTimer modais;
    QObject::connect(&modais, &QTimer::timeout, [&janelas] {
        const auto anota = [&janelas](const QWidget *w) {
            if (janelas.value(janelas.size() - 1) != w->windowTitle())
                janelas << w->windowTitle();
        };
        for (const QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == u"fEnviarNFE" && w->isVisible())
                anota(w);
        QWidget *m = QApplication::activeModalWidget();
        if (!m)
            return;
        anota(m);
        if (qobject_cast<impressao::TTelaImp *>(m))
            QTest::keyClick(m, Qt::Key_V, Qt::AltModifier);
        else if (m->objectName() != u"fEnviarNFE")
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m, Qt::Key_Escape);
    });
    modais.start(30);
    for (int i = 0; i < 20 && fat && fat->isVisible(); ++i)
        tecla(Qt::Key_Return);
    modais.stop();
    emissores = emissoresAntes;
    impressao::defineApresentadorPreview(semNota);
    sefaz.desliga();
    EXPECT_FALSE(fat && fat->isVisible()) << falhas();
    // The print prompt's own word on a new database; nothing else was said.
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Relatório não configurado.\rClique no botão CONFIGURAR para configurá-lo.")})
        << falhas();
    EXPECT_EQ(
        linhas("SELECT NUMNF, CODPEDIDO, CAST(BASEICM AS NUMERIC(15, 2)), CAST(TOTALICM AS NUMERIC(15, 2)) "
               "FROM NFSAIDC"),
        S("00000001|00000002|50.00|9.00"))
        << falhas();
    EXPECT_EQ(linhas("SELECT FATURADO FROM PEDIDOC WHERE TIPOPEDIDO = '51' AND CODPEDIDO = '00000002'"),
              S("S"));
    EXPECT_EQ(previa.filter(S("OLEO 20W50")).size(), 1) << previa.join(u'\n').toStdString();
    EXPECT_TRUE(janelas.contains(S("Envio da NF-e"))) << janelas.join(u'|').toStdString();
    EXPECT_EQ(linhas("SELECT STATUSPROC, NUMPROTOCOLO FROM COMPLNFE WHERE NUMNF = '00000001'"),
              S("100|135130000123456"))
        << falhas();
    EXPECT_EQ(sefaz.impressos, QStringList{S("135130000123456")}) << falhas(); // the DANFE
    // The item took the product's taxes as registered: CST 000, 18% on the whole value.
    EXPECT_EQ(
        linhas(
            "SELECT CODPROD, CODTRIBUT, CAST(ALIQICM AS NUMERIC(9, 2)), CAST(VLRBASEICMS AS NUMERIC(15, 2)), "
            "CAST(VLRICMS AS NUMERIC(15, 2)) FROM NFSAIDI"),
        S("000001|000|18.00|50.00|9.00"));
}
