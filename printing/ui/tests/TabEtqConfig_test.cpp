#include "printing/Etiquetas.h"
#include "printing/LayoutEtiquetas.h"
#include "printing/ui/TabEtqConfig.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDropEvent>
#include <QGroupBox>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace impressao;

namespace {
void escolheTabela(TFTabEtqConfig &f, int i)
{
    f.Tabelas->button(i)->setChecked(true);
    f.TabelasClick();
}

void seleciona(QListWidget *l, const QString &texto)
{
    l->clearSelection();
    const auto achados = l->findItems(texto, Qt::MatchExactly);
    ASSERT_FALSE(achados.isEmpty()) << texto.toStdString();
    l->setCurrentItem(achados.front());
    achados.front()->setSelected(true);
}
} // namespace

TEST(TabEtqConfigUi, IncluiAlteraEExcluiLayoutDeProduto)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    shell::MensageiroGravador mensagens(true);
    shell::globais().CodEmpresaAtual = QStringLiteral("01");

    QString codigo;
    {
        TFTabEtqConfig f(*c);
        f.FormShow();
        // Columns from the catalogue; COMPPROD offers only its listed columns.
        EXPECT_FALSE(f.MostraCampos->findItems(QStringLiteral("DESCRICAO"), Qt::MatchExactly).isEmpty());
        escolheTabela(f, 5);
        EXPECT_FALSE(f.MostraCampos->findItems(QStringLiteral("ESTOQUE"), Qt::MatchExactly).isEmpty());
        EXPECT_TRUE(f.MostraCampos->findItems(QStringLiteral("ESPELHOESTOQUE"), Qt::MatchExactly).isEmpty());
        EXPECT_EQ(f.LbNota->text(), QStringLiteral("Campo da tabela Complemento Produto"));

        f.BtAltClick(); // nothing stored yet
        EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Não existe nenhum registro na tabela!")});
        mensagens.limpa();

        f.BtIncClick();
        EXPECT_EQ(f.Linha->value(), 16);
        EXPECT_EQ(f.Coluna->value(), 5);
        EXPECT_EQ(f.Mascara->text(), QStringLiteral("###,##0.00"));
        f.PIncluiCampo();
        EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral(
                                          "Você tem de selecionar um item para poder incluir da etiqueta!")});
        escolheTabela(f, 0);
        seleciona(f.MostraCampos, QStringLiteral("DESCRICAO"));
        f.PIncluiCampo();
        seleciona(f.MostraCampos, QStringLiteral("CODPROD"));
        f.PIncluiCampo();
        escolheTabela(f, 5);
        seleciona(f.MostraCampos, QStringLiteral("ESTOQUE"));
        f.PIncluiCampo();
        // Order kept as added; moving CODPROD up puts it first.
        seleciona(f.MostraImp, QStringLiteral("PRODUTO.CODPROD"));
        f.PSobeCampo();
        f.PSobeCampo(); // already first: nothing
        EXPECT_EQ(f.camposImpressos(),
                  (QStringList{QStringLiteral("PRODUTO.CODPROD"), QStringLiteral("PRODUTO.DESCRICAO"),
                               QStringLiteral("COMPPROD.ESTOQUE")}));
        mensagens.limpa();
        f.BtOkClick(); // no name
        EXPECT_EQ(mensagens.textos(),
                  QStringList{QStringLiteral("Nome da etiqueta não pode ficar em branco!")});
        f.NomeEtiq->setText(QStringLiteral("GONDOLA"));
        f.BtOkClick();
        ASSERT_EQ(f.result(), QDialog::Accepted);
        codigo = f.CodEtiq->text();
        EXPECT_TRUE(f.ComandoEtiqueta.contains(QLatin1String("Inner Join CompProd")));
    }
    auto l = carregaEtiqueta(*c, codigo);
    ASSERT_TRUE(l.has_value());
    EXPECT_EQ(l->tabela, QStringLiteral("P"));
    EXPECT_EQ(camposDoComando(l->comando).front(), QStringLiteral("PRODUTO.CODPROD"));

    // Consult, then alter the row count, then delete.
    {
        TFTabEtqConfig f(*c);
        f.FormShow();
        f.BtConsClick();
        f.CodEtiq->setText(QString::number(codigo.toInt())); // padded on validation
        ASSERT_TRUE(f.FValidaCodEtiq());
        EXPECT_EQ(f.CodEtiq->text(), codigo);
        EXPECT_EQ(f.camposImpressos().size(), 3);
        EXPECT_TRUE(f.BtAlt->isEnabled());
        f.ModoEtiqueta = shell::ModoTela::Alteracao;
        f.PHabilitaModo();
        f.Linha->setValue(8);
        seleciona(f.MostraImp, QStringLiteral("COMPPROD.ESTOQUE"));
        f.PRetiraCampo();
        f.BtOkClick();
        ASSERT_EQ(f.result(), QDialog::Accepted);
    }
    l = carregaEtiqueta(*c, codigo);
    EXPECT_EQ(l->linha, 8);
    EXPECT_FALSE(l->comando.contains(QLatin1String("CompProd")));
    {
        TFTabEtqConfig f(*c);
        mensagens.limpa();
        f.BtExcClick();
        f.CodEtiq->setText(codigo);
        EXPECT_TRUE(f.FValidaCodEtiq());
        EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Deseja excluir o registro?")});
    }
    EXPECT_FALSE(carregaEtiqueta(*c, codigo).has_value());

    // An unknown code is refused and emptied.
    TFTabEtqConfig f(*c);
    f.BtIncClick();
    f.BtCancelClick();
    mensagens.limpa();
    f.ModoEtiqueta = shell::ModoTela::Consulta;
    f.CodEtiq->setText(QStringLiteral("77"));
    EXPECT_FALSE(f.FValidaCodEtiq());
    EXPECT_TRUE(f.CodEtiq->text().isEmpty());
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Configuração de etiqueta não cadastrada!")});
}

TEST(TabEtqConfigUi, ClientesEmOrdemAlfabeticaSemColunasRepetidas)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    shell::MensageiroGravador mensagens(true);
    // Columns the client labels print, added when the client area has not yet.
    for (const char *coluna : {"CEP", "CODCIDADE"})
        if (colunasDisponiveis(*c, QStringLiteral("CLIENTE"), QString(), {})
                .indexOf(QString::fromLatin1(coluna)) < 0)
            c->executarDireto(
                QStringLiteral("ALTER TABLE CLIENTE ADD %1 VARCHAR(8)").arg(QString::fromLatin1(coluna)));
    c->confirmarTransacao();

    QString codigo;
    {
        TFTabEtqConfigCliFor f(*c, 0);
        EXPECT_EQ(f.TabelaEtiqueta(), QStringLiteral("CLIENTE"));
        EXPECT_EQ(f.LbNota->text(), QStringLiteral("Campos da tabela CLIENTE"));
        f.BtIncClick();
        EXPECT_EQ(f.Linha->value(), 5);
        EXPECT_EQ(f.TamanhoTexto->value(), 35);
        for (const char *campo : {"CLIENTE.NOME", "CIDADES.CODCIDADE", "CLIENTE.CEP"}) {
            seleciona(f.MostraCampos, QString::fromLatin1(campo));
            f.PIncluiCampo();
        }
        EXPECT_EQ(f.camposImpressos(),
                  (QStringList{QStringLiteral("CIDADES.CODCIDADE"), QStringLiteral("CLIENTE.CEP"),
                               QStringLiteral("CLIENTE.NOME")}));
        EXPECT_TRUE(f.MostraCampos->findItems(QStringLiteral("CLIENTE.NOME"), Qt::MatchExactly).isEmpty());
        seleciona(f.MostraImp, QStringLiteral("CIDADES.CODCIDADE"));
        f.PDesceCampo();
        f.NomeEtiq->setText(QStringLiteral("MALA"));
        f.BtOkClick();
        ASSERT_EQ(f.result(), QDialog::Accepted);
        codigo = f.CodEtiq->text();
    }
    auto l = carregaEtiqueta(*c, codigo);
    ASSERT_TRUE(l.has_value());
    EXPECT_EQ(l->tabela, QStringLiteral("C"));
    EXPECT_TRUE(l->comando.contains(QLatin1String("LEFT OUTER JOIN CIDADES")));
    EXPECT_EQ(camposDoComando(l->comando),
              (QStringList{QStringLiteral("CLIENTE.CEP"), QStringLiteral("CIDADES.CODCIDADE"),
                           QStringLiteral("CLIENTE.NOME")}));

    // Loaded: the printed columns are not offered; a supplier form does not find a client layout.
    TFTabEtqConfigCliFor f(*c, 0);
    f.ModoEtiqueta = shell::ModoTela::Alteracao;
    f.CodEtiq->setText(codigo);
    ASSERT_TRUE(f.FValidaCodEtiq());
    EXPECT_TRUE(f.MostraCampos->findItems(QStringLiteral("CLIENTE.CEP"), Qt::MatchExactly).isEmpty());
    EXPECT_TRUE(f.MostraCampos->findItems(QStringLiteral("CIDADES.CODCIDADE"), Qt::MatchExactly).isEmpty());
    EXPECT_FALSE(f.MostraCampos->findItems(QStringLiteral("CLIENTE.CODCLIENTE"), Qt::MatchExactly).isEmpty());
    TFTabEtqConfigCliFor forn(*c, 1);
    EXPECT_EQ(forn.LbNota->text(), QStringLiteral("Campos da tabela FORNECEDOR"));
    forn.ModoEtiqueta = shell::ModoTela::Alteracao;
    forn.CodEtiq->setText(codigo);
    EXPECT_FALSE(forn.FValidaCodEtiq());
}

TEST(TabEtqConfigUi, AjudaEEsc)
{
    teste::aplicacao();
    const auto titulos = [](bool cliFor) {
        QStringList r;
        for (const auto &[t, texto] : textosAjuda(cliFor))
            r << t;
        return r;
    };
    EXPECT_TRUE(titulos(false).contains(QStringLiteral("Usa Rótulo ? ->")));
    EXPECT_TRUE(titulos(false).contains(QStringLiteral("Margem Superior ->")));
    EXPECT_FALSE(titulos(true).contains(QStringLiteral("Usa Rótulo ? ->")));
    EXPECT_TRUE(titulos(true).contains(QStringLiteral("Margem Superior->")));
    EXPECT_EQ(titulos(false).size(), titulos(true).size() + 1);

    teste::BancoTeste banco;
    auto c = banco.conectar();
    TFTabEtqConfig f(*c);
    f.show();
    f.GbConfig->setVisible(true);
    f.GbAjuda->setVisible(true);
    // An explicit device: the fallback one synthetic events create would outlive its registry.
    const QInputDevice teclado{QStringLiteral("teclado de teste"), 1, QInputDevice::DeviceType::Keyboard};
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, 0, 0, 0, QString(), false, 1, &teclado);
    QCoreApplication::sendEvent(&f, &esc);
    EXPECT_FALSE(f.GbAjuda->isVisible());
    EXPECT_TRUE(f.GbConfig->isVisible());
    QCoreApplication::sendEvent(&f, &esc);
    EXPECT_FALSE(f.GbConfig->isVisible());
    EXPECT_TRUE(f.isVisible());
    QCoreApplication::sendEvent(&f, &esc);
    EXPECT_FALSE(f.isVisible());
}

namespace {
// A drop of the other list's highlighted items on `lista`, as the drag would deliver it.
void solta(QListWidget *lista)
{
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
    for (QEvent::Type t : {QEvent::DragEnter, QEvent::Drop}) {
        if (t == QEvent::DragEnter) {
            QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(lista->viewport(), &e);
            EXPECT_TRUE(e.isAccepted());
        } else {
            QDropEvent e(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton,
                         Qt::NoModifier);
            QApplication::sendEvent(lista->viewport(), &e);
        }
    }
    delete mime;
}
QStringList itens(const QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}
} // namespace

TEST(TabEtqConfigUi, ArrastarEntreAsListasEDicasDeFoco)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    shell::MensageiroGravador mensagens(true);
    {
        TFTabEtqConfigCliFor f(*c, 0);
        f.BtIncClick();
        const QStringList disponiveis = itens(f.MostraCampos);
        ASSERT_GE(disponiveis.size(), 2);
        // Two highlighted columns dragged to the printed list move there, in alphabetical order.
        f.MostraCampos->clearSelection();
        f.MostraCampos->item(1)->setSelected(true);
        f.MostraCampos->item(0)->setSelected(true);
        solta(f.MostraImp);
        EXPECT_EQ(itens(f.MostraImp), (QStringList{disponiveis[0], disponiveis[1]}));
        EXPECT_EQ(f.MostraCampos->count(), disponiveis.size() - 2);
        // And back.
        seleciona(f.MostraImp, disponiveis[1]);
        solta(f.MostraCampos);
        EXPECT_EQ(itens(f.MostraImp), QStringList{disponiveis[0]});
        EXPECT_TRUE(itens(f.MostraCampos).contains(disponiveis[1]));
        EXPECT_TRUE(mensagens.textos().isEmpty());
        f.BtDirTodosClick(); // every column at once, none left to offer
        EXPECT_EQ(f.MostraImp->count(), disponiveis.size());
        EXPECT_EQ(f.MostraCampos->count(), 0);
        f.BtExcluiTodosClick();
        EXPECT_EQ(f.MostraCampos->count(), disponiveis.size());
    }
    // The product form's lists explain their keys while they have the focus.
    TFTabEtqConfig f(*c);
    f.show();
    f.activateWindow();
    f.BtIncClick(); // the lists take the focus once editing is on
    f.MostraCampos->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(f.MostraCampos->toolTip().startsWith(QStringLiteral("Tecle Insert para incluir o campo")));
    f.MostraImp->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(f.MostraImp->toolTip().startsWith(QStringLiteral("Tecle Delete para excluir o campo")));
    EXPECT_TRUE(f.MostraCampos->toolTip().isEmpty());
    f.NomeEtiq->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.MostraImp->toolTip(),
              QStringLiteral("Clique com o botão direito do mouse para configurar os campos."));
}
