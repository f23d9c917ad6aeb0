// The base form of the filter reports from the keyboard: the defaults written when printing, the
// zero-fill of the pairs, Esc and Up, the prompt's Cancelar, a run that cannot print or fails, and a
// long run closed halfway.
#include "printing/ui/TelaImp.h"
#include "products/ui/PesqProduto.h"
#include "registers/ui/PesquisaParceiros.h"
#include "reports/common/ui/RlBase.h"
#include "shell/db/Resultado.h"
#include "shell/ui/Editores.h"
#include "tests/support/FormTeste.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// Branches "Ini" .. "Fim" (zero-filled), the period and the shift; one line per branch in range,
// a total line at the end. `aCada` runs inside each row, after the progress step.
class TFRlTeste : public TFRlBase
{
public:
    explicit TFRlTeste(db::Conexao &cx) : TFRlBase(cx, S("FRlTeste"), S("Teste"))
    {
        ParCodigo &ini = criaPar(Par::Empresa, S("CodEmpresaIni"), S("MostraEmpresaIni"), 2);
        ParCodigo &fim = criaPar(Par::Empresa, S("CodEmpresaFim"), S("MostraEmpresaFim"), 2, true);
        adicionaLinha(S("Empresa"), {ini.codigo, ini.mostra, new QLabel(S("a")), fim.codigo, fim.mostra});
        adicionaPeriodo();
        ParCodigo &turno = criaPar(Par::Turno, S("CodTurno"), S("MostraTurno"), 0);
        adicionaLinha(S("Turno"), {turno.codigo, turno.mostra});
        CodEmpresaIni = ini.codigo;
        CodEmpresaFim = fim.codigo;
        CodTurno = turno.codigo;
        MostraEmpresaIni = ini.mostra;
    }
    QLineEdit *CodEmpresaIni, *CodEmpresaFim, *CodTurno;
    QComboBox *MostraEmpresaIni;
    int execucoes = 0;
    QStringList filtros; // as the run saw them
    std::function<void(int)> aCada;
    bool falhaBanco = false;

protected:
    std::vector<std::function<bool()>> checagens() override
    {
        return {[this] { return CodExit2(*par(CodEmpresaIni)); },
                [this] { return CodExit2(*par(CodEmpresaFim)); }, [this] { return DataIniExit2(); },
                [this] { return DataFimExit2(); }, [this] { return CodExit2(*par(CodTurno)); }};
    }
    Desfecho PImprime(Pagina &pagina, const Andamento &andamento) override
    {
        ++execucoes;
        filtros = {CodEmpresaIni->text(), CodEmpresaFim->text(), DataIni->text(), DataFim->text(),
                   CodTurno->text()};
        if (falhaBanco)
            conexao().consultar(S("SELECT X FROM TABELA_QUE_NAO_HA"));
        const db::Resultado r = conexao().consultar(
            S("SELECT CODEMPRESA FROM FILIAIS WHERE CODEMPRESA BETWEEN :I AND :F ORDER BY CODEMPRESA"),
            {{S("I"), CodEmpresaIni->text()}, {S("F"), CodEmpresaFim->text()}});
        int n = 0;
        return FPercorre(
            r, pagina, {40, S("TESTE"), S("PERIODO"), {}}, {S("EMPRESA")}, andamento,
            [&](const db::Linha &l) {
                if (aCada)
                    aCada(n++);
                pagina.linha(l.texto(u"CODEMPRESA"));
            },
            [&] { pagina.linha(S("TOTAL GERAL")); });
    }
};

// The run's page, kept by the test after the form has let it go.
class Repassa : public Pagina
{
public:
    explicit Repassa(PaginaGravada &p) : m_p(p) {}
    bool inicia(const Cabecalho &c) override { return m_p.inicia(c); }
    void escreve(const QString &texto, int coluna, bool fimLinha) override
    {
        m_p.escreve(texto, coluna, fimLinha);
    }
    void finaliza() override { m_p.finaliza(); }
    void finalizaSemQuebra() override { m_p.finalizaSemQuebra(); }
    void novaPagina() override { m_p.novaPagina(); }
    void defineTitulo1(const QString &titulo) override { m_p.defineTitulo1(titulo); }

private:
    PaginaGravada &m_p;
};

class RlBaseTest : public teste::FormTeste<TFRlTeste>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().NomeFilialAtual = S("POSTO DO LOGIN");
        for (int i = 1; i <= 30; ++i)
            conexao->executar(S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES (:C, :N) "
                                "MATCHING (CODEMPRESA)"),
                              {{S("C"), QString::number(i).rightJustified(2, QLatin1Char('0'))},
                               {S("N"), S("POSTO %1").arg(i)}});
        conexao->executar(S("INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')"));
        impressao::TelaImp();
        TFRlBase::fabricaPagina() = [this](TFRlBase &, const QString &) {
            paginas.push_back(std::make_unique<PaginaGravada>(shell::sessaoAtual(), impressoraAcessivel));
            pagina = paginas.back().get();
            return std::make_unique<Repassa>(*pagina);
        };
    }
    void TearDown() override
    {
        TFRlBase::fabricaPagina() = {};
        teste::FormTeste<TFRlTeste>::TearDown();
    }
    TFRlTeste *tela() { return form.data(); }
    void abreTela() { abre(new TFRlTeste(*conexao)); }
    void imprime(QPushButton *impressao::TTelaImp::*botao, bool fechaNoMeio = false)
    {
        form->activateWindow();
        QTimer::singleShot(0, [botao] { (impressao::TelaImp()->*botao)->click(); });
        tecla(Qt::Key_F6);
        // The prompt hands the activation back.
        if (!fechaNoMeio && form) {
            form->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        }
    }
    void botoesLigados()
    {
        EXPECT_TRUE(tela()->BtImprimir->isEnabled());
        EXPECT_TRUE(tela()->BtLimpar->isEnabled());
        EXPECT_TRUE(tela()->BtSair->isEnabled());
    }

    teste::BancoTeste banco;
    bool impressoraAcessivel = true;
    std::vector<std::unique_ptr<PaginaGravada>> paginas;
    PaginaGravada *pagina = nullptr;
};

// A client code of the given variant, a product code and the period.
class TFRlCodigos : public TFRlBase
{
public:
    TFRlCodigos(db::Conexao &cx, VarianteCodigo variante) : TFRlBase(cx, S("FRlCodigos"), S("Códigos"))
    {
        CampoCodigo &cli = criaCodigoCliente(variante);
        adicionaLinha(S("Cliente"), {cli.codigo, cli.mostra});
        CampoCodigo &pro = criaCodigoProduto();
        adicionaLinha(S("Produto"), {pro.codigo, pro.mostra});
        adicionaPeriodo();
        cliente = &cli;
        produto = &pro;
    }
    CampoCodigo *cliente, *produto;
    QStringList filtros;

protected:
    std::vector<std::function<bool()>> checagens() override
    {
        return {[this] { return CodigoExit2(*cliente); }, [this] { return CodigoExit2(*produto); }};
    }
    Desfecho PImprime(Pagina &, const Andamento &) override
    {
        filtros = {cliente->codigo->text(), produto->codigo->text()};
        return Desfecho::SemDados;
    }
};

// The A style: the period only; the run keeps what it saw.
class TFRlEstiloA : public TFRlBase
{
public:
    explicit TFRlEstiloA(db::Conexao &cx) : TFRlBase(cx, S("FRlEstiloA"), S("Estilo A"))
    {
        defineEstiloA();
        adicionaPeriodo();
        auto *obs = new QLineEdit(corpo());
        obs->setObjectName(S("Observacao"));
        adicionaLinha(S("Obs."), {obs});
        Observacao = obs;
    }
    QLineEdit *Observacao;
    QStringList periodo;

protected:
    std::vector<std::function<bool()>> checagens() override { return {}; }
    Desfecho PImprime(Pagina &pagina, const Andamento &) override
    {
        periodo = {DataIni->text(), DataFim->text()};
        pagina.inicia({80, S("TESTE"), {}, {}});
        pagina.linha(S("PERIODO DE: ") + DataIni->text() + S(" A ") + DataFim->text());
        pagina.finaliza();
        return Desfecho::Impresso;
    }
};

class RlEstiloATest : public teste::FormTeste<TFRlEstiloA>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        impressao::TelaImp();
        TFRlBase::fabricaPagina() = [](TFRlBase &, const QString &) {
            return std::make_unique<PaginaGravada>(shell::sessaoAtual());
        };
        abre(new TFRlEstiloA(*conexao));
    }
    void TearDown() override
    {
        TFRlBase::fabricaPagina() = {};
        teste::FormTeste<TFRlEstiloA>::TearDown();
    }
    TFRlEstiloA *tela() { return form.data(); }
    // Typed into `campo`, then left with Tab.
    void digitaESai(QLineEdit *campo, const char *texto)
    {
        campo->setFocus();
        campo->setText(S(texto));
        tecla(Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    teste::BancoTeste banco;
};

class RlCodigosTest : public teste::FormTeste<TFRlCodigos>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        conexao->executar(S("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000123', 'MARIA DO POSTO')"));
        conexao->executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('000010', 'OLEO 1L', 'S')"));
        impressao::TelaImp();
    }
    void abreTela(VarianteCodigo v)
    {
        delete form.data();
        abre(new TFRlCodigos(*conexao, v));
    }
    // The next modal T gets `acao` once it is up.
    template <typename T> static void responde(std::function<void(T *)> acao)
    {
        QTimer::singleShot(0, [acao] {
            if (auto *d = qobject_cast<T *>(QApplication::activeModalWidget()))
                acao(d);
            else
                responde<T>(acao);
        });
    }
    static void escolheCliente()
    {
        responde<cadastros::TFPesqCliente>([](cadastros::TFPesqCliente *p) {
            p->EPesquisa->setText(S("MARIA"));
            p->PPesquisa();
            p->Grid->setFocus();
            QTest::keyClick(p->Grid, Qt::Key_Return);
        });
    }
    static void desisteCliente()
    {
        responde<cadastros::TFPesqCliente>(
            [](cadastros::TFPesqCliente *p) { QTest::keyClick(p, Qt::Key_Escape); });
    }
    TFRlCodigos *tela() { return form.data(); }

    teste::BancoTeste banco;
};

} // namespace

// Enter on a blank client code opens the client search, in every variant: a choice fills the code and
// the name and goes on; nothing chosen leaves the code blank, and A and D keep the focus on it.
TEST_F(RlCodigosTest, CodigoDeClienteEmBrancoAbreAPesquisa)
{
    const struct
    {
        VarianteCodigo v;
        bool ficaNoCodigo; // after the search left without a choice
    } casos[] = {{VarianteCodigo::A, true},
                 {VarianteCodigo::B, false},
                 {VarianteCodigo::C, false},
                 {VarianteCodigo::D, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(int(c.v));
        abreTela(c.v);
        ASSERT_EQ(QApplication::focusWidget(), tela()->cliente->codigo);
        escolheCliente();
        tecla(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        EXPECT_EQ(tela()->cliente->codigo->text(), S("00000123"));
        EXPECT_EQ(tela()->cliente->mostra->text(), S("MARIA DO POSTO"));
        EXPECT_EQ(QApplication::focusWidget(), tela()->produto->codigo);

        tela()->cliente->codigo->clear();
        EXPECT_TRUE(tela()->cliente->mostra->text().isEmpty());
        tela()->cliente->codigo->setFocus();
        desisteCliente();
        tecla(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        EXPECT_TRUE(tela()->cliente->codigo->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget() == tela()->cliente->codigo, c.ficaNoCodigo);
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    }
}

// Typed codes are zero-filled and looked up; Tab and Imprimir on a blank code open no search (blank
// is every client, every product).
TEST_F(RlCodigosTest, CodigosDigitadosETabSemPesquisa)
{
    abreTela(VarianteCodigo::C);
    const struct
    {
        const char *cliente, *fica, *nome, *mensagem;
    } clientes[] = {{"123", "00000123", "MARIA DO POSTO", nullptr},
                    {"777", "", "", "Cliente não localizado!!!"}};
    for (const auto &c : clientes) {
        SCOPED_TRACE(c.cliente);
        mensagens.limpa();
        tela()->cliente->codigo->clear();
        tela()->cliente->codigo->setFocus();
        chave(c.cliente);
        EXPECT_EQ(tela()->cliente->codigo->text(), S(c.fica));
        EXPECT_EQ(tela()->cliente->mostra->text(), S(c.nome));
        EXPECT_EQ(mensagens.textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList());
        EXPECT_EQ(QApplication::focusWidget(),
                  c.mensagem ? tela()->cliente->codigo : tela()->produto->codigo);
    }
    const struct
    {
        const char *produto, *fica, *descricao, *mensagem;
    } produtos[] = {{"10", "000010", "OLEO 1L", nullptr}, {"45", "", "", "Produto não cadastrado !"}};
    for (const auto &p : produtos) {
        SCOPED_TRACE(p.produto);
        mensagens.limpa();
        tela()->produto->codigo->clear();
        tela()->produto->codigo->setFocus();
        chave(p.produto);
        EXPECT_EQ(tela()->produto->codigo->text(), S(p.fica));
        EXPECT_EQ(tela()->produto->mostra->text(), S(p.descricao));
        EXPECT_EQ(mensagens.textos(), p.mensagem ? QStringList{S(p.mensagem)} : QStringList());
    }

    mensagens.limpa();
    tela()->PLimpaCampos();
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela()->produto->codigo);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTimer::singleShot(0, [] { impressao::TelaImp()->BtVisualizar->click(); });
    tela()->BtImprimirClick();
    EXPECT_EQ(tela()->filtros, (QStringList{QString(), QString()}));
}

// Enter on a blank product code opens the product search; the product chosen fills both fields.
TEST_F(RlCodigosTest, CodigoDeProdutoEmBrancoAbreAPesquisa)
{
    abreTela(VarianteCodigo::D);
    tela()->produto->codigo->setFocus();
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(produtos::FPesqProduto());
        produtos::FPesqProduto()->EdtDescProd->setText(S("OLEO"));
        produtos::FPesqProduto()->EdtDescProdExit();
        produtos::FPesqProduto()->escolhe();
    });
    tecla(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_EQ(tela()->produto->codigo->text(), S("000010"));
    EXPECT_EQ(tela()->produto->mostra->text(), S("OLEO 1L"));
    EXPECT_EQ(QApplication::focusWidget(), tela()->DataIni);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
}

// A style: each date is checked as it is left, Tab included; the end against the start only when the
// start is a date; a refused date keeps its text and the focus.
TEST_F(RlEstiloATest, DatasConferidasAoSair)
{
    EXPECT_EQ(tela()->DataIni->objectName(), S("EdInicio"));
    EXPECT_EQ(tela()->BtImprimir->text(), S("&Imprimir"));
    EXPECT_FALSE(tela()->Processo->isVisibleTo(tela()));
    const struct
    {
        const char *ini, *fim;
        bool saiDoFim; // else the start is left
        const char *mensagem, *iniFica, *fimFica;
        bool focoVolta;
    } casos[] = {
        {"31/02/2010", "", false, "Data Inválida !", "31/02/2010", nullptr, true},
        {"5/3/2010", "", false, nullptr, "05/03/2010", nullptr, false},
        {"10/03/2010", "01/03/2010", true, "A data final não pode ser inferior a data inicial !",
         "10/03/2010", "01/03/2010", true},
        {"", "01/03/2010", true, nullptr, nullptr, "01/03/2010", false},
        {"01/03/2010", "31/03/2010", true, nullptr, "01/03/2010", "31/03/2010", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.ini) + " " + c.fim);
        tela()->PLimpaCampos();
        mensagens.limpa();
        if (c.saiDoFim) {
            tela()->DataIni->setText(S(c.ini));
            digitaESai(tela()->DataFim, c.fim);
        } else {
            digitaESai(tela()->DataIni, c.ini);
        }
        EXPECT_EQ(mensagens.textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList());
        if (c.iniFica) {
            EXPECT_EQ(tela()->DataIni->text(), S(c.iniFica));
        }
        if (c.fimFica) {
            EXPECT_EQ(tela()->DataFim->text(), S(c.fimFica));
        }
        QWidget *deixado = c.saiDoFim ? static_cast<QWidget *>(tela()->DataFim) : tela()->DataIni;
        QTRY_COMPARE(QApplication::focusWidget() == deixado, c.focoVolta);
    }
}

// A style: Imprimir with blank dates writes 01/01/1900 and 31/12/2050 into them; after the run the
// filters stay; Esc closes at once, filled or not.
TEST_F(RlEstiloATest, ImprimeComPadroesEGuardaOsFiltros)
{
    tela()->Observacao->setText(S("TURNO DA NOITE"));
    QTimer::singleShot(0, [] { impressao::TelaImp()->BtVisualizar->click(); });
    tela()->BtImprimirClick();
    EXPECT_EQ(tela()->periodo, (QStringList{S("01/01/1900"), S("31/12/2050")}));
    EXPECT_EQ(tela()->DataIni->text(), S("01/01/1900"));
    EXPECT_EQ(tela()->DataFim->text(), S("31/12/2050"));
    EXPECT_EQ(tela()->Observacao->text(), S("TURNO DA NOITE"));
    EXPECT_TRUE(tela()->BtImprimir->isEnabled());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    tela()->Observacao->setFocus();
    tecla(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

TEST_F(RlBaseTest, FiltrosVaziosTomamOsPadroes)
{
    abreTela();
    EXPECT_EQ(QApplication::focusWidget(), tela()->CodEmpresaIni);
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_EQ(tela()->filtros, (QStringList{S("01"), S("30"), S("01/01/1950"), S("31/12/2999"), QString()}));
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->linhas().size(), 32); // heading, thirty branches, total
    EXPECT_EQ(pagina->cabecalho().at(3), S("POSTO DO LOGIN"));
    // The form is empty again, focus on its first field.
    EXPECT_TRUE(tela()->CodEmpresaIni->text().isEmpty());
    EXPECT_TRUE(tela()->DataIni->vazio());
    EXPECT_EQ(QApplication::focusWidget(), tela()->CodEmpresaIni);
    botoesLigados();
}

TEST_F(RlBaseTest, CodigosConferidosComEnter)
{
    abreTela();
    const struct
    {
        const char *digitado, *fica, *mensagem;
    } casos[] = {{"1", "01", nullptr}, {"99", "", "Empresa não cadastrada !"}, {"01", "01", nullptr}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        mensagens.limpa();
        tela()->CodEmpresaIni->setFocus();
        tela()->CodEmpresaIni->clear();
        chave(c.digitado);
        EXPECT_EQ(tela()->CodEmpresaIni->text(), S(c.fica));
        if (c.mensagem) {
            EXPECT_EQ(mensagens.textos(), QStringList{S(c.mensagem)});
            EXPECT_EQ(QApplication::focusWidget(), tela()->CodEmpresaIni);
        } else {
            EXPECT_TRUE(mensagens.textos().isEmpty());
            EXPECT_EQ(tela()->MostraEmpresaIni->currentText(), S("POSTO 1"));
            // A typed code passes over its list.
            EXPECT_EQ(QApplication::focusWidget(), tela()->CodEmpresaFim);
        }
    }
    // The shift pair is not zero-filled in this form.
    mensagens.limpa();
    tela()->CodTurno->setFocus();
    chave("1");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Turno não cadastrado !")});
    // Enter on a blank date writes its default.
    tela()->DataIni->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_EQ(tela()->DataIni->text(), S("01/01/1950"));
}

TEST_F(RlBaseTest, EscLimpaOuFechaESetaAcimaRespeitaALista)
{
    abreTela();
    tela()->DataIni->setFocus();
    digita(S("0101"));
    tecla(Qt::Key_Escape); // with data: cleared, still open
    ASSERT_TRUE(form);
    EXPECT_TRUE(tela()->DataIni->vazio());

    // Enter on the empty code drops the list down; Up then stays in it.
    tela()->CodEmpresaIni->setFocus();
    tecla(Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_TRUE(tela()->MostraEmpresaIni->view()->isVisible());
    QTest::keyClick(tela()->MostraEmpresaIni->view(), Qt::Key_Down);
    QTest::keyClick(tela()->MostraEmpresaIni->view(), Qt::Key_Up);
    EXPECT_TRUE(tela()->MostraEmpresaIni->view()->isVisible());
    QTest::keyClick(tela()->MostraEmpresaIni->view(), Qt::Key_Return);
    EXPECT_EQ(tela()->CodEmpresaIni->text(), S("01"));
    EXPECT_FALSE(tela()->MostraEmpresaIni->view()->isVisible());
    tela()->PLimpaCampos();

    // With every list closed Up goes back a field.
    tela()->CodEmpresaFim->setFocus();
    tecla(Qt::Key_Up);
    EXPECT_NE(QApplication::focusWidget(), tela()->CodEmpresaFim);

    tecla(Qt::Key_Escape); // nothing typed: closes
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
}

TEST_F(RlBaseTest, CancelarNaoMudaNada)
{
    abreTela();
    tela()->CodTurno->setText(S("01"));
    imprime(&impressao::TTelaImp::BtCancelar);
    EXPECT_EQ(tela()->execucoes, 0);
    EXPECT_EQ(pagina, nullptr);
    EXPECT_EQ(tela()->CodTurno->text(), S("01"));
}

TEST_F(RlBaseTest, FinsDaExecucaoDevolvemOsBotoes)
{
    abreTela();
    // No rows in range: the message, no job.
    tela()->CodEmpresaIni->setText(S("31"));
    tela()->CodEmpresaFim->setText(S("30"));
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Empresa não cadastrada !")});
    mensagens.limpa();
    tela()->CodEmpresaIni->setText(S("30"));
    tela()->CodEmpresaFim->setText(S("01"));
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não há registro de dados para este relatório !")});
    EXPECT_FALSE(pagina->iniciada());
    botoesLigados();

    // The job did not open: the run stops, nothing written, no success said.
    mensagens.limpa();
    impressoraAcessivel = false;
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_EQ(tela()->ultimoDesfecho(), Desfecho::SemImpressora);
    EXPECT_TRUE(pagina->linhas().isEmpty());
    // The start of the job tells why (below, on the engine); the form adds no box of its own.
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    botoesLigados();

    // A database error: its message, the buttons back on.
    mensagens.limpa();
    impressoraAcessivel = true;
    tela()->falhaBanco = true;
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos().front().startsWith(S("Ocorreu um erro durante a impressão:")));
    botoesLigados();
}

// On the real engine, a printer port that does not open: one box, in the printer set-up's words,
// and nothing printed.
TEST_F(RlBaseTest, ImpressoraQueNaoAbreAvisaUmaVez)
{
    TFRlBase::fabricaPagina() = {};
    conexao->executar(
        S("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, PORTA, IMPRESSORA, TAMANHOFORM) "
          "VALUES (:S, 'FRlTeste', '*DEFAULT*', '/pasta-que-nao-ha/impressora.prn', "
          "'pfEpson24pinos', 66)"),
        {{S("S"), shell::sessaoAtual().CodSistema}});
    abreTela();
    imprime(&impressao::TTelaImp::BtImprimir);
    EXPECT_EQ(tela()->execucoes, 1);
    EXPECT_EQ(tela()->ultimoDesfecho(), Desfecho::SemImpressora);
    ASSERT_EQ(mensagens.mensagens().size(), 1u) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Não conseguiu acessar a impressora!"));
    EXPECT_EQ(mensagens.mensagens()[0].tipo, shell::TipoMensagem::Aviso);
    botoesLigados();
}

TEST_F(RlBaseTest, ExecucaoLongaFechadaNoMeio)
{
    abreTela();
    QStringList processos;
    tela()->aCada = [&](int n) {
        processos << tela()->Processo->text();
        if (n == 3)
            tecla(Qt::Key_F6); // the buttons are off: nothing
        if (n == 14)
            tela()->close();
    };
    imprime(&impressao::TTelaImp::BtVisualizar, true);
    ASSERT_GE(processos.size(), 12);
    EXPECT_EQ(processos.at(0), S(" Processando"));
    EXPECT_EQ(processos.at(10), S(" Processando.........."));
    EXPECT_EQ(processos.at(11), S(" Processando"));
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->linhas().size(), 1 + 15); // heading and the rows up to the close
    EXPECT_FALSE(pagina->linhas().contains(S("TOTAL GERAL")));
    QTest::qWait(20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form); // freed once the run returned
}

TEST_F(RlBaseTest, SemAcessoNaoImprime)
{
    shell::globais().UsuarioAtual = S("JOAO");
    shell::PAdicionaNivelAcesso(S("FRlTeste"), S("0"));
    abreTela();
    EXPECT_FALSE(tela()->BtImprimir->isEnabled());
    EXPECT_FALSE(tela()->BtLimpar->isEnabled());
    tecla(Qt::Key_F6);
    EXPECT_EQ(tela()->execucoes, 0);
}
