#include "app/Areas.h"
#include "registers/CadastrosEmpresa.h"
#include "registers/Parceiros.h"
#include "shell/cadastro/Cadastro.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/FrmBasico.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/AreaVisivel.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

using namespace shell;

namespace {

// The value a clerk would type into a field of this kind; lookups take a row that exists.
QString valorDeExemplo(db::Conexao &c, const CampoCadastro &campo)
{
    for (const QString &v : campo.valores)
        if (!v.isEmpty())
            return v;
    // A code of any kind with a lookup (a list beside a typed code too).
    if (campo.pesquisa) {
        const auto r = c.consultar(QStringLiteral("SELECT FIRST 1 %1 AS K FROM %2 ORDER BY 1")
                                       .arg(campo.pesquisa->campoChave, campo.pesquisa->tabela));
        return r.vazio() ? QStringLiteral("1") : r.primeira().texto(u"K").trimmed();
    }
    switch (campo.tipo) {
    case TipoCampo::Pesquisa:
        return QStringLiteral("1");
    case TipoCampo::Codigo:
    case TipoCampo::Inteiro:
        return QStringLiteral("1");
    case TipoCampo::Valor:
    case TipoCampo::Quantidade:
        return QStringLiteral("1,50");
    case TipoCampo::Data:
        return QStringLiteral("01/02/2024");
    case TipoCampo::Cep:
        return QStringLiteral("74000000");
    case TipoCampo::Cnpj:
    case TipoCampo::Documento:
        return QStringLiteral("11222333000181");
    case TipoCampo::Marca:
    case TipoCampo::Texto:
    case TipoCampo::Senha:
    case TipoCampo::Impressora:
    case TipoCampo::BancoCarteira:
        break;
    }
    // A state is checked against the registered ones.
    if (campo.campo == QLatin1String("ESTADO") || campo.campo == QLatin1String("CODESTADO"))
        return QStringLiteral("GO");
    return QStringLiteral("T").repeated(std::min(campo.largura > 0 ? campo.largura : 3, 3));
}

// A key no row has yet: the largest the width takes.
QString chaveLivre(const CampoCadastro &chave)
{
    // Under a mask: its letters and digits at their largest, its literals kept ("ZZ/ZZ").
    if (!chave.mascara.isEmpty()) {
        QString k;
        for (const QChar m : chave.mascara.section(u';', 0, 0))
            if (QStringLiteral("nNaAxX").contains(m))
                k += u'Z';
            else if (QStringLiteral("90Dd#hHbB").contains(m))
                k += u'9';
            else if (!QStringLiteral("<>!").contains(m))
                k += m;
        return k;
    }
    const int largura = std::min(chave.largura > 0 ? chave.largura : 3, 9);
    return chave.tipo == TipoCampo::Texto ? QStringLiteral("Z").repeated(largura)
                                          : QStringLiteral("9").repeated(largura);
}

// The same for a key typed in parts, joined as the register stores it.
QString chaveLivreDe(const DescricaoCadastro &d)
{
    if (d.partesChave.empty())
        return chaveLivre(d.chave);
    QStringList partes;
    for (const CampoCadastro &p : d.partesChave)
        partes << chaveLivre(p);
    return FJuntaPartesChave(d, partes);
}

void preenche(QWidget *editor, const QString &texto);

// A free key typed into the register's key, field by field when it has parts.
void digitaChaveLivre(TFrmCadastroBasico &form, const DescricaoCadastro &d)
{
    if (d.partesChave.empty()) {
        preenche(form.CampoChave(), chaveLivre(d.chave));
        return;
    }
    for (std::size_t i = 0; i < d.partesChave.size(); ++i)
        preenche(form.editorParteChave(i), chaveLivre(d.partesChave[i]));
}

void preenche(QWidget *editor, const QString &texto)
{
    if (qobject_cast<EditorLista *>(editor))
        defineValorBanco(editor, texto);
    else if (auto *m = qobject_cast<QCheckBox *>(editor))
        m->setChecked(true);
    else if (auto *p = qobject_cast<EditorPesquisa *>(editor))
        p->defineValor(texto);
    else if (auto *e = qobject_cast<QLineEdit *>(editor))
        e->setText(texto);
}

int linhas(db::Conexao &c, const QString &tabela)
{
    return int(
        c.consultar(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(tabela)).primeira().inteiro(u"N"));
}

class CadastrosCampos : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        app::registraAreas();
        globais() = Globais();
        globais().UsuarioAtual = QStringLiteral("ADMIN");
        // Every installation variant on, so that every field of every register is on its form.
        for (const DescricaoCadastro *d : todosCadastros())
            for (const CampoCadastro &c : d->campos)
                if (!c.variante.isEmpty())
                    globais().VariantesInstalacao << c.variante;
        TFrmBasico::caminhoEstadoJanelas() = pasta.filePath(QStringLiteral("Janelas.ini"));
        conexao = banco.conectar();
        // Lookups point to registered rows.
        if (conexao->consultar(QStringLiteral("SELECT 1 AS X FROM ESTADOS WHERE ESTADO = 'GO'")).vazio())
            conexao->executar(
                QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('GO', 17)"));
        if (conexao->consultar(QStringLiteral("SELECT 1 AS X FROM CIDADES")).vazio())
            conexao->executar(QStringLiteral(
                "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'GOIANIA', 'GO')"));
        if (conexao->consultar(QStringLiteral("SELECT 1 AS X FROM CLIENTE")).vazio())
            conexao->executar(
                QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'CLIENTE')"));
        // A tank takes only a product of the fuel group.
        globais().GrupoCombustivelEcf = QStringLiteral("007");
        if (conexao->consultar(QStringLiteral("SELECT 1 AS X FROM PRODUTO")).vazio())
            conexao->executar(QStringLiteral(
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO) VALUES ('000001', 'GASOLINA', '007')"));
    }
    void TearDown() override { PEsvaziaNiveisAcesso(); }

    // A new record on the register's own form with its key and the required fields filled, but
    // `vazio` (when given) left blank; Ok pressed.
    std::unique_ptr<TFrmCadastroBasico> inclui(const DescricaoCadastro &d, const CampoCadastro *vazio)
    {
        auto form = std::make_unique<TFrmCadastroBasico>(&d);
        form->defineConexao(conexao.get());
        form->show();
        QCoreApplication::processEvents();
        form->botao(Botao::Incluir)->click();
        if (d.chaveDigitada) {
            digitaChaveLivre(*form, d);
            form->maquina().PSaidaCampoChave(true);
        }
        for (const CampoCadastro &c : d.campos)
            if (c.obrigatorio)
                preenche(form->editor(c.campo),
                         &c == vazio ? QStringLiteral("   ") : valorDeExemplo(*conexao, c));
        form->botao(Botao::Ok)->click();
        return form;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> conexao;
    QTemporaryDir pasta;
    MensageiroGravador mensagens{true};
};

} // namespace

// Every register of the program: a record with only its required fields filled is saved as
// typed, and each required field left blank is refused with its message before anything is
// written. A register whose table needs a column its description does not ask for fails here.
TEST_F(CadastrosCampos, SoOsObrigatoriosGravamECadaUmEmBrancoERecusado)
{
    const auto lista = todosCadastros();
    ASSERT_FALSE(lista.empty());
    // A segment's promotional price names its product, which its own form takes from its grid, not
    // from a field: here the seeded product stands in for it.
    conexao->executar(QStringLiteral("ALTER TABLE SEGMPROM ALTER CODPROD SET DEFAULT '000001'"));
    conexao->executar(QStringLiteral("ALTER TABLE SEGMPROM ALTER CODGRADE SET DEFAULT '0000'"));
    for (const DescricaoCadastro *d : lista) {
        SCOPED_TRACE(d->nomeForm.toStdString());
        for (const CampoCadastro &c : d->campos) {
            if (!c.obrigatorio)
                continue;
            SCOPED_TRACE(c.campo.toStdString());
            mensagens.limpa();
            const int antes = linhas(*conexao, d->tabela);
            inclui(*d, &c);
            EXPECT_EQ(mensagens.textos(), QStringList{FValidaCampo(c, db::Nulo)});
            EXPECT_EQ(linhas(*conexao, d->tabela), antes);
        }

        mensagens.limpa();
        const int antes = linhas(*conexao, d->tabela);
        RepositorioCadastro repositorio(*conexao, *d);
        const QString chave = d->chaveDigitada ? chaveLivreDe(*d) : repositorio.proximaChave();
        inclui(*d, nullptr);
        // Warnings (a carrier without documents) do not stop the saving; nothing else is said.
        QStringList recusas;
        for (const auto &m : mensagens.mensagens())
            if (m.tipo != TipoMensagem::Aviso)
                recusas << m.texto;
        EXPECT_EQ(recusas, QStringList());
        ASSERT_EQ(linhas(*conexao, d->tabela), antes + 1);
        // A key led by another field is found within the value typed there.
        QString mestre;
        for (const CampoCadastro &c : d->campos)
            if (c.campo == d->chaveMestre)
                mestre = valorDeExemplo(*conexao, c);
        const auto lido = repositorio.localiza(chave, mestre);
        ASSERT_TRUE(lido.has_value()) << chave.toStdString();
        for (const CampoCadastro &c : d->campos) {
            if (!c.obrigatorio)
                continue;
            const QString gravado = db::paraTexto(lido->at(c.campo)).trimmed();
            if (c.tipo == TipoCampo::Valor || c.tipo == TipoCampo::Quantidade || c.tipo == TipoCampo::Data)
                EXPECT_FALSE(gravado.isEmpty()) << c.campo.toStdString();
            else
                EXPECT_EQ(gravado, valorDeExemplo(*conexao, c)) << c.campo.toStdString();
        }
    }
}

// What a clerk types wrongly is named by its field, in Portuguese; no text of the program's
// inner layers reaches the screen.
TEST_F(CadastrosCampos, ValorMalDigitadoApontaOCampo)
{
    for (const DescricaoCadastro *d : todosCadastros())
        for (const CampoCadastro &c : d->campos) {
            if (c.tipo != TipoCampo::Valor && c.tipo != TipoCampo::Data && c.valores.isEmpty())
                continue;
            SCOPED_TRACE((d->nomeForm + QLatin1Char('.') + c.campo).toStdString());
            mensagens.limpa();
            auto form = std::make_unique<TFrmCadastroBasico>(d);
            form->defineConexao(conexao.get());
            form->show();
            form->botao(Botao::Incluir)->click();
            if (d->chaveDigitada) {
                digitaChaveLivre(*form, *d);
                form->maquina().PSaidaCampoChave(true);
            }
            for (const CampoCadastro &o : d->campos)
                if (o.obrigatorio)
                    preenche(form->editor(o.campo), valorDeExemplo(*conexao, o));
            if (c.valores.isEmpty()) {
                auto *e = qobject_cast<QLineEdit *>(form->editor(c.campo));
                ASSERT_NE(e, nullptr);
                e->setText(c.tipo == TipoCampo::Data ? QStringLiteral("31/02/2024") : QStringLiteral("7x"));
            } else {
                // A choice list offers only its values: an unlisted one comes from an older row.
                defineValorBanco(form->editor(c.campo), c.valores.contains(QStringLiteral("7"))
                                                            ? QStringLiteral("99")
                                                            : QStringLiteral("7"));
            }
            const int antes = linhas(*conexao, d->tabela);
            form->botao(Botao::Ok)->click();
            ASSERT_EQ(mensagens.textos().size(), 1);
            const QString texto = mensagens.textos().first();
            EXPECT_TRUE(texto.contains(c.rotulo) || texto == c.mensagemValores) << texto.toStdString();
            EXPECT_EQ(linhas(*conexao, d->tabela), antes);
        }
}

// Every register opens at its own size on a 1366x768 screen showing all of itself: each input and
// button inside the window (and, for a long register, inside the visible part of its fields), no
// two inputs over each other, no caption cut, the buttons clear of the status bar.
TEST_F(CadastrosCampos, CadaCadastroCabeNaTelaSemCortes)
{
    const QRect tela(0, 0, 1366, 768);
    for (const DescricaoCadastro *d : todosCadastros()) {
        SCOPED_TRACE(d->nomeForm.toStdString());
        TFrmCadastroBasico form(d);
        form.resize(form.tamanhoInicial(tela));
        form.show();
        QCoreApplication::processEvents();
        EXPECT_LE(form.width(), tela.width());
        EXPECT_LE(form.height(), tela.height());
        EXPECT_GE(form.height(), form.minimumSizeHint().height());

        // Inputs, buttons and captions whole in what the window (and its scrolled fields) shows,
        // none over another, no caption cut; on each of its tab pages in front, when it has them, and
        // each tab inside a page; a group laid over its page, once shown, whole in the window.
        auto *abas = form.findChild<QTabWidget *>(QStringLiteral("Paginas"));
        auto sobreposto = [d](const CampoCadastro &c) {
            return std::any_of(d->sobrepostos.begin(), d->sobrepostos.end(),
                               [&c](const GrupoSobreposto &g) { return g.grupo == c.grupo; });
        };
        for (int pagina = 0; pagina < (abas ? abas->count() : 1); ++pagina) {
            if (abas) {
                abas->setCurrentIndex(pagina);
                QCoreApplication::processEvents();
            }
            SCOPED_TRACE(abas ? abas->tabText(pagina).toStdString() : std::string());
            QTabWidget *internas = abas ? abas->widget(pagina)->findChild<QTabWidget *>() : nullptr;
            for (int sub = 0; sub < (internas ? internas->count() : 1); ++sub) {
                if (internas) {
                    internas->setCurrentIndex(sub);
                    QCoreApplication::processEvents();
                }
                SCOPED_TRACE(internas ? internas->tabText(sub).toStdString() : std::string());
                const QStringList problemas = teste::problemasDeArea(&form, &form);
                EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
                for (const CampoCadastro &c : d->campos) {
                    const QWidget *e = form.editor(c.campo);
                    ASSERT_NE(e, nullptr) << c.campo.toStdString();
                    if ((!abas || c.pagina.isEmpty() || c.pagina == abas->tabText(pagina)) &&
                        (!internas || c.subpagina.isEmpty() || c.subpagina == internas->tabText(sub)) &&
                        !sobreposto(c)) {
                        EXPECT_TRUE(e->isVisible()) << c.campo.toStdString();
                    }
                }
            }
        }
        for (const GrupoSobreposto &g : d->sobrepostos) {
            SCOPED_TRACE(g.grupo.toStdString());
            form.mostraSobreposto(g.grupo);
            QCoreApplication::processEvents();
            for (const CampoCadastro &c : d->campos)
                if (c.grupo == g.grupo) {
                    const QWidget *e = form.editor(c.campo);
                    EXPECT_TRUE(e->isVisible()) << c.campo.toStdString();
                    EXPECT_TRUE(form.rect().contains(QRect(e->mapTo(&form, QPoint(0, 0)), e->size())))
                        << c.campo.toStdString();
                }
            form.sobreposto(g.grupo)->hide();
        }
        if (abas)
            abas->setCurrentIndex(0);
        if (d->partesChave.empty()) {
            EXPECT_TRUE(form.editor(d->chave.campo) && form.editor(d->chave.campo)->isVisible());
        } else { // typed in its parts, joined out of sight
            for (std::size_t i = 0; i < d->partesChave.size(); ++i)
                EXPECT_TRUE(form.editorParteChave(i) && form.editorParteChave(i)->isVisible()) << i;
        }
        auto area = [&form](const QWidget *w) -> QRect {
            return QRect(w->mapTo(&form, QPoint(0, 0)), w->size());
        };
        const QRect status = area(form.BarraStatus());
        for (int b = 0; b < QuantidadeBotoes; ++b) {
            const QPushButton *p = form.botao(Botao(b));
            if (!p->isVisible())
                continue;
            EXPECT_TRUE(form.rect().contains(area(p))) << p->objectName().toStdString();
            EXPECT_FALSE(area(p).intersects(status)) << p->objectName().toStdString();
        }
    }
}

// On a window smaller than its register, the field the focus moves to (Enter, Tab or an error
// message) is scrolled into view.
TEST_F(CadastrosCampos, CampoFocadoRolaParaAVista)
{
    for (const DescricaoCadastro *d : todosCadastros()) {
        TFrmCadastroBasico form(d);
        auto *rolagem = form.findChild<QScrollArea *>(QStringLiteral("RolagemCampos"));
        if (!rolagem)
            continue;
        SCOPED_TRACE(d->nomeForm.toStdString());
        form.resize(700, 300);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        for (const CampoCadastro *c : {&d->campos.back(), &d->chave}) {
            QWidget *e = form.editor(c->campo);
            e->setEnabled(true);
            e->setFocus();
            QCoreApplication::processEvents();
            // Where the typing goes: the start of the input, its whole height.
            const QRect area(e->mapTo(rolagem->viewport(), QPoint(0, 0)),
                             QSize(std::min(e->width(), 20), e->height()));
            EXPECT_TRUE(rolagem->viewport()->rect().contains(area)) << c->campo.toStdString();
        }
    }
}

// A record other rows point to is not deleted by its register's form: the blocker's message, the
// row kept.
TEST_F(CadastrosCampos, RegistroEmUsoNaoSeExclui)
{
    conexao->executar(QStringLiteral(
        "INSERT INTO PRACTRA (CODPRACA, DESCRICAO, CODCIDADE) VALUES ('0001', 'NORTE', '00001')"));
    TFrmCadastroBasico form(&cadastros::descricaoCidades());
    form.defineConexao(conexao.get());
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.botao(Botao::Excluir)->click();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("00001"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.textos().value(mensagens.textos().size() - 1),
              QStringLiteral("Cidade usada por praças de trabalho: não pode ser excluída!"));
    EXPECT_FALSE(
        conexao->consultar(QStringLiteral("SELECT 1 AS X FROM CIDADES WHERE CODCIDADE = '00001'")).vazio());
}

// The search grid shows amounts and CEPs as the form does ("17,50", "74000-000"), not as stored
// ("17.5000", "74000000").
TEST_F(CadastrosCampos, GradeDePesquisaMostraValoresComoOFormulario)
{
    conexao->executar(
        QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('ZZ', 1234.5)"));
    TFrmCadastroBasico form(&cadastros::descricaoEstados());
    form.defineConexao(conexao.get());
    form.show();
    QCoreApplication::processEvents();
    form.botao(Botao::Pesquisa)->click();
    QTableWidget *grade = form.GridPesq();
    ASSERT_TRUE(grade->isVisible());
    const auto linhas = grade->findItems(QStringLiteral("ZZ"), Qt::MatchExactly);
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(grade->item(linhas.first()->row(), 1)->text(), QStringLiteral("1234,50"));

    conexao->executar(
        QStringLiteral("INSERT INTO TRANSPT (CODTRANSPT, NOME, CEP) VALUES ('0009', 'X', '74000000')"));
    TFrmCadastroBasico transportadoras(&cadastros::descricaoTransportadoras());
    transportadoras.defineConexao(conexao.get());
    transportadoras.show();
    QCoreApplication::processEvents();
    transportadoras.botao(Botao::Pesquisa)->click();
    const auto cep = transportadoras.GridPesq()->findItems(QStringLiteral("74000-000"), Qt::MatchExactly);
    EXPECT_EQ(cep.size(), 1);
}

// A field with listed values is chosen from them: the list holds those values (the empty one only
// where empty is allowed), a typed letter chooses its value, Enter moves on, the choice is saved.
TEST_F(CadastrosCampos, ValoresListadosEscolhidosNaListaPeloTeclado)
{
    for (const DescricaoCadastro *d : todosCadastros())
        for (const CampoCadastro &c : d->campos) {
            if (c.valores.isEmpty())
                continue;
            SCOPED_TRACE((d->nomeForm + QLatin1Char('.') + c.campo).toStdString());
            TFrmCadastroBasico form(d);
            if (c.opcoes) {
                // Chosen among radio buttons instead: one per value, each choosing its value.
                auto *opcoes = qobject_cast<shell::EditorOpcoes *>(form.editor(c.campo));
                ASSERT_NE(opcoes, nullptr);
                const auto botoes = opcoes->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
                ASSERT_EQ(botoes.size(), c.valores.size());
                for (qsizetype i = 0; i < botoes.size(); ++i) {
                    botoes[i]->setChecked(true);
                    EXPECT_EQ(opcoes->valor(), c.valores[i]);
                }
                continue;
            }
            if (c.listaAoLado) {
                // Typed as its code, the list beside holding each value after its empty row.
                QComboBox *lista = form.listaAoLado(c.nome.isEmpty() ? c.campo : c.nome);
                ASSERT_NE(lista, nullptr);
                QStringList itens, valores = c.valores;
                valores.removeAll(QString());
                for (int i = 1; i < lista->count(); ++i)
                    itens << lista->itemData(i).toString();
                EXPECT_EQ(itens, valores);
                EXPECT_EQ(lista->itemData(0).toString(), QString());
                continue;
            }
            auto *lista = qobject_cast<QComboBox *>(form.editor(c.campo));
            ASSERT_NE(lista, nullptr);
            QStringList itens;
            for (int i = 0; i < lista->count(); ++i)
                itens << lista->itemData(i).toString();
            EXPECT_EQ(itens, c.valores);
        }

    const DescricaoCadastro &d = cadastros::descricaoContasCaixa();
    TFrmCadastroBasico form(&d);
    form.defineConexao(conexao.get());
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    const auto digita = [](const QString &texto) {
        QTest::keyClicks(QApplication::focusWidget(), texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    digita(QStringLiteral("1010009"));
    digita(QStringLiteral("CAIXA DA PISTA"));
    auto *dc = qobject_cast<QComboBox *>(form.editor(QStringLiteral("DC")));
    ASSERT_NE(dc, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), dc) << teste::nomeDe(QApplication::focusWidget()).toStdString();
    EXPECT_TRUE(dc->currentText().isEmpty()); // nothing chosen for the clerk
    QTest::keyClicks(dc, QStringLiteral("c"));
    EXPECT_EQ(dc->currentData().toString(), QStringLiteral("C"));
    QTest::keyClick(dc, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), dc);
    form.botao(Botao::Ok)->click();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    const auto r = conexao->consultar(QStringLiteral("SELECT DC FROM PCONTAS WHERE CONTACX = '1010009'"));
    ASSERT_FALSE(r.vazio());
    EXPECT_EQ(r.primeira().texto(u"DC"), QStringLiteral("C"));
    // Cleared for the next account: the choices stay, none chosen.
    EXPECT_EQ(dc->count(), 2);
    EXPECT_EQ(dc->currentIndex(), -1);
}

// A new record starts with what the table would store for a column left out: its DEFAULT, read
// from the schema (constants only; a column without one is not pre-filled).
TEST_F(CadastrosCampos, PadroesDaTabelaParaORegistroNovo)
{
    const DescricaoCadastro &d = cadastros::descricaoTransportadoras();
    const RepositorioCadastro::Registro antes = RepositorioCadastro(*conexao, d).padroes();
    ASSERT_EQ(antes.count(QStringLiteral("TRANSPORTEPROPRIO")), 1u);
    EXPECT_EQ(db::paraTexto(antes.at(QStringLiteral("TRANSPORTEPROPRIO"))), QStringLiteral("N"));
    EXPECT_EQ(antes.count(QStringLiteral("NOME")), 0u);

    conexao->executarDireto(
        QStringLiteral("ALTER TABLE TRANSPT ALTER COLUMN TRANSPORTEPROPRIO SET DEFAULT 'S'"));
    conexao->executarDireto(QStringLiteral("ALTER TABLE TRANSPT ALTER COLUMN NOME SET DEFAULT 'A''B'"));
    const RepositorioCadastro::Registro depois = RepositorioCadastro(*conexao, d).padroes();
    EXPECT_EQ(db::paraTexto(depois.at(QStringLiteral("TRANSPORTEPROPRIO"))), QStringLiteral("S"));
    EXPECT_EQ(db::paraTexto(depois.at(QStringLiteral("NOME"))), QStringLiteral("A'B"));

    // The register's own form shows them on Inclusão, and saves what it shows.
    TFrmCadastroBasico form(&d);
    form.defineConexao(conexao.get());
    form.show();
    QCoreApplication::processEvents();
    form.botao(Botao::Incluir)->click();
    auto *proprio = qobject_cast<QCheckBox *>(form.editor(QStringLiteral("TRANSPORTEPROPRIO")));
    ASSERT_NE(proprio, nullptr);
    EXPECT_TRUE(proprio->isChecked());
    EXPECT_EQ(qobject_cast<QLineEdit *>(form.editor(QStringLiteral("NOME")))->text(), QStringLiteral("A'B"));
    // Cancelled and included again: shown anew, not left from the last record.
    proprio->setChecked(false);
    form.botao(Botao::Cancelar)->click();
    EXPECT_FALSE(proprio->isChecked());
    form.botao(Botao::Incluir)->click();
    EXPECT_TRUE(proprio->isChecked());
}
