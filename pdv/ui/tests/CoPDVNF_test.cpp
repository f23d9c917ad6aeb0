#include "pdv/ui/CoPDVNF.h"

#include "security/HashSenha.h"
#include "security/LiberaParametro.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using pdv::FContaDaTela;
using pdv::TFCoPDVNF;

namespace {

// The form over branch "01": a sale operation that integrates the cash and does not update stock,
// an exchange operation, cash accounts, a document type and a bank-entry type.
class CoPDVNFTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        teste::aplicacao();
        seguranca::iteracoesHashSenha() = 10;
        antigo = seguranca::liberaParametroInstalado();
        seguranca::liberaParametroInstalado() = [this](const QString &chave, bool) {
            chaveLiberada = chave;
            return libera;
        };
        cx = banco.conectar();
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01') MATCHING (CODEMPRESA)",
                 "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, INTCXA) VALUES "
                 "('001', "
                 "'Venda', '2', 'S', 'N', '2')",
                 "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, DEVVENDA, ATUALEST) VALUES "
                 "('050', "
                 "'Troca', 'A', 'S', 'S', 'S')",
                 "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1122333', 'Caixa', 'C')",
                 "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('4455666', 'Troco', 'D')",
                 "INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('DP', 'Duplicata')",
                 "INSERT INTO TIPOLAN (CODIGO, DESCRICAO, TIPO) VALUES ('001', 'Deposito', 'C')",
                 "UPDATE PARAFAT SET TPOPPAD = '001', TPDOCPDVN = 'DP', TPDOCPDVCART = 'DP', GERARCXAPRE = "
                 "'S', "
                 "CTACXAVDVISTA = '1122333', NUMCOPPAD = 1, VALIDARESTOQUEPDV = 'S'",
                 "UPDATE PARATLM SET FOCOPDV = '0'",
                 "DELETE FROM PARACXA",
                 "INSERT INTO PARACXA (PERLANCAUT, ABERTCXA_TURNO) VALUES ('N', 1)",
             })
            cx->executar(QString::fromUtf8(sql));
        sessao.CodEmpresaAtual = QStringLiteral("01");
    }
    void TearDown() override
    {
        delete form;
        seguranca::liberaParametroInstalado() = antigo;
    }
    void abre()
    {
        delete form;
        form = new TFCoPDVNF(*cx, sessao);
        form->show();
        QCoreApplication::processEvents();
        mensagens.limpa();
    }
    void digita(const char *campo, const QString &texto)
    {
        form->edicao(QLatin1String(campo))->setText(texto);
    }
    void escolhe(const char *campo, int i)
    {
        QComboBox *c = form->escolha(QLatin1String(campo));
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
    // Every parameter row as text, to compare before and after.
    QStringList retrato()
    {
        QStringList r;
        for (const char *t : {"PARAFAT", "PARATLM", "PARAPDV", "PARACAD", "PARACXA", "PARARENTABILIDADE"})
            r << teste::linhasTexto(*cx, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t)));
        r << teste::linhasTexto(*cx, QStringLiteral("SELECT * FROM PARAMPDV"));
        r << teste::linhasTexto(*cx, QStringLiteral("SELECT * FROM COMPCHEQUE"));
        r << teste::linhasTexto(*cx, QStringLiteral("SELECT ATUALEST FROM CDOPERC ORDER BY CODOPER"));
        return r;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
    shell::MensageiroGravador mensagens{true};
    std::function<bool(const QString &, bool)> antigo;
    bool libera = true;
    QString chaveLiberada;
    TFCoPDVNF *form = nullptr;
};

struct CasoOk
{
    const char *nome;
    std::function<void(CoPDVNFTest &)> prepara;
    const char *mensagem;
    const char *pagina; // the page in front after the refusal ("" any)
};

TEST_F(CoPDVNFTest, RecusasDaGravacaoDeixamOFormAbertoESemGravar)
{
    const CasoOk casos[] = {
        {"percentual acima de 100", [](CoPDVNFTest &t) { t.digita("DescVendaVista", QStringLiteral("150")); },
         "Abatimento padrão para venda a vista não pode ser maior que 100%.", ""},
        {"percentual negativo", [](CoPDVNFTest &t) { t.digita("PercMaxDesc", QStringLiteral("-5")); },
         "Percentual máximo de desconto não pode ser menor que zero.", ""},
        {"abatimento sem prazo",
         [](CoPDVNFTest &t) {
             t.form->marca(QStringLiteral("InfPraz"))->setChecked(false);
             t.digita("DescVendaPrazo", QStringLiteral("5"));
         },
         "Para utilizar a sugestão de abatimento padrão é necessário habilitar o parâmetro \"Informar "
         "Prazo\", na "
         "aba \"Pagamento\".",
         "&Pagamento"},
        {"senha proposta",
         [](CoPDVNFTest &t) {
             t.form->SenhaProposta->setText(QStringLiteral("abc"));
             t.form->ConfirmaSenhaProposta->setText(QStringLiteral("abd"));
         },
         "Senha proposta não confere.", "&Senhas/Permissões"},
        {"troca com operação que não é de entrada",
         [](CoPDVNFTest &t) {
             t.escolhe("RdUsuarTroca", 0);
             t.digita("TpOpTroca", QStringLiteral("001"));
         },
         "Operação inválida! A mesma deve ser do tipo \"Entrada Via Docto Próprio\".", "&Troca"},
        {"tipo de lançamento", [](CoPDVNFTest &t) { t.digita("TpLanDep", QStringLiteral("999")); },
         "Tipo de lançamento não cadastrado ou inválido!", "&Gerais PDV"},
        {"operação padrão em branco", [](CoPDVNFTest &t) { t.digita("TpOpPad", QString()); },
         "Código da operação não pode ficar em branco!", "&Gerais PDV"},
        {"conta caixa", [](CoPDVNFTest &t) { t.digita("CtaCxaVdPre", QStringLiteral("9999999")); },
         "Conta caixa não cadastrada ou inválida!", "&Pagamento"},
        {"kit sem tabela",
         [](CoPDVNFTest &t) { t.form->marca(QStringLiteral("PrecoKit"))->setChecked(true); },
         "Habilitando o parâmetro \"Preço do Kit igual a soma dos componentes\"\ré necessário selecionar o "
         "tipo de "
         "preço do kit!",
         "Pro&dutos"},
        {"troco sem conta",
         [](CoPDVNFTest &t) {
             t.escolhe("RdUsuarTroca", 0);
             t.digita("TpOpTroca", QStringLiteral("050"));
             t.form->marca(QStringLiteral("cbGeraLancSaidaCxa"))->setChecked(true);
         },
         "Habilitando o parâmetro \"Gera lançamento de troco no caixa. (Saída)\"\ré necessário selecionar a "
         "conta "
         "caixa!",
         "&Troca"},
    };
    const QStringList antes = retrato();
    for (const CasoOk &c : casos) {
        abre();
        c.prepara(*this);
        EXPECT_FALSE(form->BtOkClick()) << c.nome;
        EXPECT_EQ(mensagens.textos().value(0), QString::fromUtf8(c.mensagem)) << c.nome;
        if (*c.pagina) {
            EXPECT_EQ(form->Paginas->tabText(form->Paginas->currentIndex()), QString::fromUtf8(c.pagina))
                << c.nome;
        }
        EXPECT_EQ(retrato(), antes) << c.nome;
    }
}

TEST_F(CoPDVNFTest, SupervisorRecusadoNaoMudaNada)
{
    abre();
    const QStringList antes = retrato();
    form->marca(QStringLiteral("InfPraz"))->setChecked(true);
    form->marca(QStringLiteral("ChbUsaAberturaCaixa"))->setChecked(false);
    escolhe("FocoPDV", 2);
    libera = false;
    EXPECT_FALSE(form->BtOkClick());
    EXPECT_EQ(chaveLiberada, QStringLiteral("FCoPDVNF"));
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(retrato(), antes);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(CoPDVNFTest, SoOFocoMudadoPedeReiniciar)
{
    abre();
    form->marca(QStringLiteral("InfObserv"))->setChecked(true);
    EXPECT_TRUE(form->BtOkClick());
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(teste::linhasTexto(*cx, QStringLiteral("SELECT INFOBSERV FROM PARAFAT")), QStringList{"S"});

    abre();
    escolhe("FocoPDV", 4);
    EXPECT_TRUE(form->BtOkClick());
    EXPECT_EQ(
        mensagens.textos(),
        QStringList{"As alterações feitas nas configurações exigem que a tela do PDV seja reiniciada."});
    EXPECT_EQ(teste::linhasTexto(*cx, QStringLiteral("SELECT FOCOPDV FROM PARATLM")), QStringList{"4"});
}

TEST_F(CoPDVNFTest, FalhaNaUltimaEscritaNaoDeixaNada)
{
    cx->executarDireto(QStringLiteral("CREATE EXCEPTION E_TESTE_PDV 'falha injetada'"));
    cx->executarDireto(
        QStringLiteral("CREATE TRIGGER T_TESTE_PDV FOR GRUPOSNAOVALIDAEST BEFORE INSERT AS BEGIN "
                       "EXCEPTION E_TESTE_PDV; END"));
    cx = banco.conectar();
    cx->executar(QStringLiteral("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'Bebidas')"));
    abre();
    const QStringList antes = retrato();
    form->marca(QStringLiteral("ChbUsaAberturaCaixa"))->setChecked(false);
    form->marca(QStringLiteral("InfObserv"))->setChecked(true);
    form->marca(QStringLiteral("CbValidaEstGrupo"))->setChecked(true);
    ASSERT_EQ(form->ClbGrupo->count(), 1);
    form->ClbGrupo->item(0)->setCheckState(Qt::Checked);
    EXPECT_FALSE(form->BtOkClick());
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].startsWith(
        QStringLiteral("Ocorreu um erro durante a gravação dos parâmetros:\r")));
    EXPECT_TRUE(mensagens.textos()[0].contains(QStringLiteral("falha injetada")));
    EXPECT_EQ(retrato(), antes);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(CoPDVNFTest, RegrasDosControles)
{
    abre();
    // Stock is not updated by the default operation.
    QCheckBox *baixa = form->marca(QStringLiteral("BaixaEstGrvPdv"));
    baixa->click();
    EXPECT_FALSE(baixa->isChecked());
    EXPECT_EQ(mensagens.textos(),
              QStringList{"O tipo de operação utilizado no PDV não atualiza estoque,\rportanto "
                          "não será possível marcar este parâmetro!"});
    mensagens.limpa();

    // Reserve, header checks and the imported-quote lock never together.
    form->marca(QStringLiteral("UsaReserva"))->setChecked(true);
    form->marca(QStringLiteral("ValidaCabec"))->setChecked(true);
    QCheckBox *imp = form->marca(QStringLiteral("AlteraPdvImp"));
    imp->click();
    EXPECT_FALSE(imp->isChecked());
    EXPECT_EQ(mensagens.textos().size(), 1);
    mensagens.limpa();

    // Seller: typed seller and the user's seller exclude each other.
    QCheckBox *infVend = form->marca(QStringLiteral("InfVend"));
    infVend->setChecked(false);
    EXPECT_FALSE(form->marca(QStringLiteral("InfVenIn"))->isEnabled());
    EXPECT_TRUE(form->marca(QStringLiteral("CkUsaVendedorVinculadoUsuario"))->isEnabled());
    infVend->setChecked(true);
    EXPECT_TRUE(form->marca(QStringLiteral("InfVenIn"))->isEnabled());
    EXPECT_FALSE(form->marca(QStringLiteral("CkUsaVendedorVinculadoUsuario"))->isEnabled());

    // Repeated products force the final totals check.
    form->marca(QStringLiteral("AcProRep"))->setChecked(true);
    EXPECT_TRUE(form->marca(QStringLiteral("ChecaTotaisFinalPDV"))->isChecked());
    EXPECT_FALSE(form->marca(QStringLiteral("ChecaTotaisFinalPDV"))->isEnabled());

    // Stock validation "Não" takes the group exemption away; only "Avisa" allows the online warning.
    escolhe("RgValidEstPDV", 1);
    EXPECT_FALSE(form->marca(QStringLiteral("CbValidaEstGrupo"))->isEnabled());
    EXPECT_FALSE(form->marca(QStringLiteral("CkAvisarEstoqueOnLine"))->isEnabled());
    escolhe("RgValidEstPDV", 2);
    EXPECT_TRUE(form->marca(QStringLiteral("CbValidaEstGrupo"))->isEnabled());
    EXPECT_TRUE(form->marca(QStringLiteral("CkAvisarEstoqueOnLine"))->isEnabled());

    // The last price needs automatic numbering.
    form->marca(QStringLiteral("GRNumerarPdv"))->setChecked(false);
    form->marca(QStringLiteral("MostraUltimoPreco"))->click();
    EXPECT_FALSE(form->marca(QStringLiteral("MostraUltimoPreco"))->isChecked());
    EXPECT_EQ(mensagens.textos(),
              QStringList{"Esta opção só poderá ser marcada caso o PDV esteja configurado para "
                          "numeração automática!"});
    EXPECT_TRUE(mensagens.textos().size() == 1);
}

// Leaving a code field with Enter checks it, clears it and keeps the focus there.
TEST_F(CoPDVNFTest, SaidaDosCamposDeCodigo)
{
    const struct
    {
        const char *campo;
        const char *texto;
        const char *mensagem;
    } casos[] = {
        {"TpLanDep", "999", "Operação não cadastrada ou inválida!"},
        {"TpOpPad", "777", "Operação não cadastrada ou desativada!"},
        {"TpOpPad", "050", "Operação inválida! A mesma deve ser relacionada a Venda/Revenda."},
        {"CtaCxaVdVista", "4455666", "Conta caixa não cadastrada ou inválida!"},
        {"TpDocPDVN", "XX", "Tipo de documento para PDV não encontrado!"},
        {"CartCartao", "9", "Tipo de carteira não cadastrado!"},
    };
    for (const auto &c : casos) {
        abre();
        QLineEdit *e = form->edicao(QLatin1String(c.campo));
        e->setText(QString::fromLatin1(c.texto));
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(c.mensagem)})
            << c.campo << " " << c.texto;
        EXPECT_TRUE(FContaDaTela(e->text()).isEmpty()) << c.campo;
    }
    // A code found is padded and passes.
    abre();
    QLineEdit *op = form->edicao(QStringLiteral("TpOpPad"));
    op->setText(QStringLiteral("1"));
    op->setFocus();
    QTest::keyClick(op, Qt::Key_Return);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(op->text(), QStringLiteral("001"));
    EXPECT_EQ(form->escolha(QStringLiteral("MostraOperacao"))->currentData().toString(),
              QStringLiteral("001"));
    EXPECT_EQ(form->focusWidget(), form->controle(QStringLiteral("MostraOperacao")));
}

struct CasoTecla
{
    const char *nome;
    std::function<void(CoPDVNFTest &)> prepara; // puts the focus where the key goes
    Qt::Key tecla;
    std::function<void(CoPDVNFTest &)> confere;
};

QWidget *foco(CoPDVNFTest &t)
{
    return t.form->focusWidget();
}

// The form's own keys, wherever the focus is.
TEST_F(CoPDVNFTest, TeclasDoForm)
{
    const auto em = [](const char *nome) {
        return [n = QString::fromLatin1(nome)](CoPDVNFTest &t) {
            t.form->Paginas->setCurrentWidget(t.form->Paginas->widget(0));
            QWidget *w = t.form->controle(n);
            for (int i = 0; i < t.form->Paginas->count(); ++i)
                if (t.form->Paginas->widget(i)->isAncestorOf(w))
                    t.form->Paginas->setCurrentIndex(i);
            w->setFocus();
        };
    };
    const auto aberto = [](bool sim) {
        return [sim](CoPDVNFTest &t) { EXPECT_EQ(t.form->isVisible(), sim); };
    };
    const auto focado = [](const char *nome) {
        return [n = QString::fromLatin1(nome)](CoPDVNFTest &t) {
            EXPECT_TRUE(t.form->isVisible());
            ASSERT_NE(foco(t), nullptr);
            EXPECT_EQ(foco(t)->objectName(), n);
        };
    };
    const CasoTecla casos[] = {
        {"Esc num campo fecha", em("MascQuant"), Qt::Key_Escape, aberto(false)},
        {"Esc numa escolha fecha", em("AlteraPreco"), Qt::Key_Escape, aberto(false)},
        {"Esc em NumCopPad fica", em("NumCopPad"), Qt::Key_Escape, focado("NumCopPad")},
        {"Esc na operação limpa e vai às máscaras", em("MostraOperacao"), Qt::Key_Escape,
         [](CoPDVNFTest &t) {
             EXPECT_TRUE(t.form->edicao(QStringLiteral("TpOpPad"))->text().isEmpty());
             EXPECT_EQ(foco(t), t.form->controle(QStringLiteral("MascQuant")));
         }},
        {"Esc na lista de usuários volta ao preço",
         [](CoPDVNFTest &t) {
             t.form->escolha(QStringLiteral("AlteraPreco"))->setCurrentIndex(0);
             t.form->Paginas->setCurrentIndex(4);
             t.form->controle(QStringLiteral("AlteraPreco"))->setFocus();
             t.form->ListaUsuarios->setFocus();
         },
         Qt::Key_Escape, focado("AlteraPreco")},
        {"Esc com a codificação aberta cancela só ela",
         [](CoPDVNFTest &t) {
             t.form->escolha(QStringLiteral("ExibirLucroPDV"))->setCurrentIndex(2);
             t.form->Paginas->setCurrentIndex(4);
             t.form->btCodificar->click();
         },
         Qt::Key_Escape,
         [](CoPDVNFTest &t) {
             EXPECT_TRUE(t.form->isVisible());
             EXPECT_TRUE(t.form->BoxCodificacao->isHidden());
         }},
        {"seta acima num campo volta", em("MascQuant"), Qt::Key_Up, focado("MostraOperacao")},
        {"seta acima numa escolha volta", em("ExibirLucroPDV"), Qt::Key_Up,
         [](CoPDVNFTest &t) {
             EXPECT_NE(foco(t), t.form->controle(QStringLiteral("ExibirLucroPDV")));
             EXPECT_EQ(t.form->escolha(QStringLiteral("ExibirLucroPDV"))->currentIndex(),
                       t.form->ajustesDaTela().indice(QStringLiteral("ExibirLucroPDV")));
         }},
        {"seta acima na operação fica", em("MostraOperacao"), Qt::Key_Up, focado("MostraOperacao")},
        {"seta acima em NumCopPad fica", em("NumCopPad"), Qt::Key_Up, focado("NumCopPad")},
        {"seta acima na conta de troco fica",
         [](CoPDVNFTest &t) {
             t.escolhe("RdUsuarTroca", 0);
             t.form->Paginas->setCurrentIndex(9);
             t.form->controle(QStringLiteral("dblcbContaCxaDev"))->setFocus();
         },
         Qt::Key_Up, focado("dblcbContaCxaDev")},
        {"seta acima na lista de somatória fica",
         [](CoPDVNFTest &t) {
             t.form->Paginas->setCurrentIndex(7);
             t.form->CheckUsuarioSomatoria->setFocus();
         },
         Qt::Key_Up, focado("CheckUsuarioSomatoria")},
        {"seta acima na grade de contas fica",
         [](CoPDVNFTest &t) {
             t.form->Paginas->setCurrentIndex(10);
             t.form->DbgContas[0]->setFocus();
         },
         Qt::Key_Up, focado("DbgContasCheque")},
    };
    for (const CasoTecla &c : casos) {
        SCOPED_TRACE(c.nome);
        abre();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        c.prepara(*this);
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form, c.tecla);
        QCoreApplication::processEvents();
        c.confere(*this);
    }
}

// A code and its lookup keep their place in the page's order, the lookup right after its code.
TEST_F(CoPDVNFTest, CodigoELookupNaOrdemDaPagina)
{
    abre();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    const struct
    {
        int pagina;
        std::vector<const char *> ordem;
    } casos[] = {
        {0, {"NumCopPad", "TpOpPad", "MostraOperacao", "MascQuant"}},
        {3, {"CtaCxaVdVista", "MostraContaCxa", "CtaCxaVdPre", "MostraContaCxa2"}},
    };
    for (const auto &c : casos) {
        form->Paginas->setCurrentIndex(c.pagina);
        form->controle(QLatin1String(c.ordem.front()))->setFocus();
        for (std::size_t i = 1; i < c.ordem.size(); ++i) {
            SCOPED_TRACE(c.ordem[i]);
            QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
            ASSERT_NE(form->focusWidget(), nullptr);
            EXPECT_EQ(form->focusWidget()->objectName(), QLatin1String(c.ordem[i]));
        }
    }
}

// F11 and F12 press their buttons, only while enabled.
TEST_F(CoPDVNFTest, F11EF12ApertamAsPermissoes)
{
    abre();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    int f11 = 0, f12 = 0;
    // In place of the users' dialog.
    QObject::disconnect(form->btPermF11, &QPushButton::clicked, form, nullptr);
    QObject::disconnect(form->btPermF12, &QPushButton::clicked, form, nullptr);
    QObject::connect(form->btPermF11, &QPushButton::clicked, form, [&] { ++f11; });
    QObject::connect(form->btPermF12, &QPushButton::clicked, form, [&] { ++f12; });
    form->edicao(QStringLiteral("MascQuant"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    EXPECT_EQ(f11, 1);
    EXPECT_EQ(f12, 1);
    form->btPermF11->setEnabled(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    EXPECT_EQ(f11, 1);
    EXPECT_TRUE(form->isVisible());
}

// Enter on a blank code opens its lookup's list; some open one row down, some put in the first code.
TEST_F(CoPDVNFTest, EnterNoCodigoVazioAbreALista)
{
    cx->executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('002', "
                                "'Revenda', '3', 'S')"));
    const struct
    {
        const char *campo;
        const char *lista;
        int pagina;
        const char *codigo; // the code put in on opening
        int linha;          // the row the open list is on
    } casos[] = {
        {"TpOpPad", "MostraOperacao", 0, "002", 1}, // by description
        {"TpLanDep", "MostraTpLanDeposito", 0, "001", 1},
        {"TpDocPDVN", "MostraTpDocPDVN", 3, "", 1},
        {"CtaCxaVdVista", "MostraContaCxa", 3, "", 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo);
        abre();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        form->Paginas->setCurrentIndex(c.pagina);
        QLineEdit *e = form->edicao(QLatin1String(c.campo));
        e->clear();
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
        QComboBox *l = form->escolha(QLatin1String(c.lista));
        EXPECT_TRUE(mensagens.textos().isEmpty());
        EXPECT_EQ(form->focusWidget(), l);
        ASSERT_TRUE(l->view()->isVisible());
        EXPECT_EQ(FContaDaTela(e->text()), QLatin1String(c.codigo));
        EXPECT_EQ(l->view()->currentIndex().row(), c.linha);
        if (QLatin1String(c.campo) == QLatin1String("TpOpPad")) {
            // Open: only the sale types (and the blank row); closed again: every operation.
            EXPECT_EQ(l->count(), 3);
            QTest::keyClick(l->view(), Qt::Key_Escape);
            QCoreApplication::processEvents();
            EXPECT_EQ(l->count(), 4);
            EXPECT_EQ(l->currentData().toString(), QStringLiteral("002"));
            EXPECT_EQ(form->focusWidget(), l); // Esc closes the list and stays
            e->setText(QStringLiteral("050"));
            EXPECT_EQ(l->currentData().toString(), QStringLiteral("050"));
        } else {
            if (QLatin1String(c.campo) == QLatin1String("CtaCxaVdVista")) {
                EXPECT_EQ(l->itemText(1), QStringLiteral("11.22.333 - Caixa")); // as the code shows it
            }
            l->hidePopup();
        }
    }
}

// A list closed by a mouse pick moves on; one closed with Enter keeps the focus.
TEST_F(CoPDVNFTest, ListaFechadaPassaAdianteSoPeloMouse)
{
    for (const bool mouse : {true, false}) {
        SCOPED_TRACE(mouse ? "mouse" : "Enter");
        abre();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        form->Paginas->setCurrentIndex(3);
        QLineEdit *e = form->edicao(QStringLiteral("TpDocPDVN"));
        e->clear();
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
        QComboBox *l = form->escolha(QStringLiteral("MostraTpDocPDVN"));
        ASSERT_TRUE(l->view()->isVisible());
        if (mouse) {
            const QRect r = l->view()->visualRect(l->model()->index(1, 0));
            QTest::mouseClick(l->view()->viewport(), Qt::LeftButton, {}, r.center());
        } else {
            QTest::keyClick(l->view(), Qt::Key_Return);
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_FALSE(l->view()->isVisible());
        EXPECT_EQ(e->text(), QStringLiteral("DP"));
        EXPECT_EQ(form->focusWidget() == l, !mouse);
    }
}

// The users who may change prices show only while their price choice is being edited.
TEST_F(CoPDVNFTest, ListaDeUsuariosSoComOPrecoQueAUsa)
{
    abre();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QComboBox *altera = form->escolha(QStringLiteral("AlteraPreco"));
    altera->setCurrentIndex(0); // "Altera preços"
    EXPECT_FALSE(form->GrupoListaUsuarios->isVisibleTo(form)) << "loaded: not on the choice";
    form->Paginas->setCurrentIndex(4);
    const struct
    {
        const char *passo;
        std::function<void()> faz;
        bool visivel;
        QWidget *foco;
    } passos[] = {
        {"entra na escolha", [&] { altera->setFocus(); }, true, altera},
        {"\"Não altera\"", [&] { altera->setCurrentIndex(1); }, false, altera},
        {"\"Mudar c/ seta p/ baixo\"", [&] { altera->setCurrentIndex(2); }, true, altera},
        {"Enter vai à lista", [&] { QTest::keyClick(altera, Qt::Key_Return); }, true, form->ListaUsuarios},
        {"Esc volta à escolha", [&] { QTest::keyClick(form->ListaUsuarios, Qt::Key_Escape); }, true, altera},
        {"de novo à lista", [&] { QTest::keyClick(altera, Qt::Key_Return); }, true, form->ListaUsuarios},
        {"Enter deixa a lista", [&] { QTest::keyClick(form->ListaUsuarios, Qt::Key_Return); }, false,
         nullptr},
        {"\"Mudar c/ seta e altera\"",
         [&] {
             altera->setFocus();
             altera->setCurrentIndex(3);
         },
         true, altera},
        {"outro campo", [&] { form->edicao(QStringLiteral("PercMaxDesc"))->setFocus(); }, false, nullptr},
    };
    for (const auto &p : passos) {
        SCOPED_TRACE(p.passo);
        p.faz();
        QCoreApplication::processEvents();
        EXPECT_EQ(form->GrupoListaUsuarios->isVisibleTo(form), p.visivel);
        if (p.foco) {
            EXPECT_EQ(form->focusWidget(), p.foco);
        }
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(CoPDVNFTest, CarregadoComProdutosRepetidosSemMensagem)
{
    cx->executar(QStringLiteral("UPDATE PARAFAT SET ACEITARPRODUTOSREPETIDOS = 'S'"));
    cx->executar(QStringLiteral("UPDATE PARACAD SET CHECATOTAISFINALPDV = 'N'"));
    abre();
    EXPECT_TRUE(form->marca(QStringLiteral("ChecaTotaisFinalPDV"))->isChecked());
    EXPECT_FALSE(form->marca(QStringLiteral("ChecaTotaisFinalPDV"))->isEnabled());
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

TEST_F(CoPDVNFTest, SenhaPropostaNuncaVoltaAoForm)
{
    cx->executar(QStringLiteral("UPDATE PARACAD SET SENHAPROPOSTAHASH = :H"),
                 {{QStringLiteral("H"), seguranca::FGeraHashSenha(QStringLiteral("antiga"))}});
    abre();
    EXPECT_TRUE(form->SenhaProposta->text().isEmpty());
    EXPECT_TRUE(form->ConfirmaSenhaProposta->text().isEmpty());
    // Left blank, the stored one stays.
    EXPECT_TRUE(form->BtOkClick());
    EXPECT_TRUE(seguranca::FConfereSenha(
        QStringLiteral("antiga"),
        teste::linhasTexto(*cx, QStringLiteral("SELECT SENHAPROPOSTAHASH FROM PARACAD")).value(0)));
    abre();
    form->SenhaProposta->setText(QStringLiteral("nova"));
    form->ConfirmaSenhaProposta->setText(QStringLiteral("nova"));
    EXPECT_TRUE(form->BtOkClick());
    EXPECT_TRUE(seguranca::FConfereSenha(
        QStringLiteral("nova"),
        teste::linhasTexto(*cx, QStringLiteral("SELECT SENHAPROPOSTAHASH FROM PARACAD")).value(0)));
}

TEST_F(CoPDVNFTest, ColunaAusenteAvisaEORestoCarrega)
{
    cx->executarDireto(QStringLiteral("ALTER TABLE PARAFAT DROP CARTCARTAO"));
    cx = banco.conectar();
    cx->executar(QStringLiteral("UPDATE PARAFAT SET INFOBSERV = 'S'"));
    abre();
    // abre() clears what loading showed: load again to see it.
    form->carrega();
    EXPECT_EQ(mensagens.textos(),
              QStringList{"Atenção a Tabela PARAFAT está sem o seguinte campo -> CARTCARTAO\r"
                          "Favor entrar em contato com o suporte."});
    EXPECT_TRUE(form->marca(QStringLiteral("InfObserv"))->isChecked());
    EXPECT_FALSE(form->controle(QStringLiteral("CartCartao"))->isVisible());
    EXPECT_TRUE(form->BtOkClick());
}

// The form in a real window, to look at it (its caller, the order screen, comes later).
TEST_F(CoPDVNFTest, JanelaParaOlhar)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    shell::MensageiroJanela caixas;
    shell::Mensageiro *antes = shell::defineMensageiro(&caixas);
    cx->executar(QStringLiteral("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'Bebidas')"));
    cx->executar(QStringLiteral(
        "INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('001', '010', 'Sucos')"));
    cx->executar(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) VALUES (10, "
                                "'1.1.01', 'Caixa', 'A')"));
    TFCoPDVNF f(*cx, sessao);
    f.exec();
    shell::defineMensageiro(antes);
}

} // namespace
