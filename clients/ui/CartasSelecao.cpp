#include "clients/ui/CartasSelecao.h"

#include "clients/ui/FolhaMm.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/TelaImp.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/servicos/Email.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/ConfigEmail.h"
#include "shell/ui/MostraRecusa.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace clientes {

namespace {

const QString kData = QStringLiteral("dd/MM/yyyy");

void aviso(const QString &t)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), t);
}

QLineEdit *campoData(QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMaximumWidth(100);
    return e;
}

// "Corpo do e-mail no envio de cartas": the text is taken however the viewer is closed.
QString mostraCorpoEmail(QWidget *pai, const QString &inicial)
{
    QDialog d(pai);
    d.setWindowTitle(QStringLiteral("Corpo do e-mail no envio de cartas"));
    auto *editor = new QPlainTextEdit(&d);
    editor->setPlainText(inicial);
    auto *ok = new QPushButton(QStringLiteral("&Ok"), &d);
    ok->setToolTip(QStringLiteral("Salvar as Configurações"));
    auto *l = new QVBoxLayout(&d);
    l->addWidget(editor);
    l->addWidget(ok, 0, Qt::AlignRight);
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    d.resize(560, 360);
    editor->setFocus();
    d.exec();
    return editor->toPlainText();
}

void imprimeOuMostra(const std::vector<Carta> &cartas, bool visualizar, QWidget *pai)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(QStringLiteral("Cartas"));
    if (!visualizar) {
        PDesenhaCartas(impressora, cartas);
        return;
    }
    QPrintPreviewDialog previa(&impressora, pai);
    previa.setWindowTitle(QStringLiteral("Cartas"));
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&](QPrinter *p) { PDesenhaCartas(*p, cartas); });
    previa.exec();
}

} // namespace

int PDesenhaCartas(QPagedPaintDevice &dispositivo, const std::vector<Carta> &cartas)
{
    if (cartas.empty())
        return 0;
    Folha f(dispositivo, QPageSize::Letter, 10);
    if (!f.inicia())
        return 0;
    f.fonte(10, false, false, false, QStringLiteral("Courier New"));
    const double linha = f.alturaLinha();
    constexpr double rodape = 27.5;
    const double limite = f.altura() - rodape;
    int paginas = 0;
    for (const Carta &c : cartas) {
        auto novaPagina = [&] {
            if (paginas > 0)
                f.novaPagina();
            ++paginas;
            double y = limite + 1;
            for (const QString &r : c.rodape) {
                if (y + linha > f.altura())
                    break; // the footer does not stretch
                f.texto(0, y, r);
                y += linha;
            }
        };
        novaPagina();
        double y = 0;
        for (const QString &l : c.corpo) {
            if (y + linha > limite) {
                novaPagina();
                y = 0;
            }
            f.texto(0, y, l);
            y += linha;
        }
    }
    f.termina();
    return paginas;
}

TCartasSelecao::TCartasSelecao(QWidget *form, QTabWidget *paginas, std::function<db::Conexao *()> conexao)
    : QObject(form), m_form(form), m_conexao(std::move(conexao))
{
    PaginaCartas = new QWidget;
    PaginaCartas->setObjectName(QStringLiteral("DadosCartas"));
    auto *g = new QGridLayout(PaginaCartas);
    auto *padrao = new QGroupBox(QStringLiteral("Carta Padrão"), PaginaCartas);
    auto *lp = new QHBoxLayout(padrao);
    CodCarta = new QLineEdit(padrao);
    CodCarta->setObjectName(QStringLiteral("CodCarta"));
    CodCarta->setMaxLength(2);
    CodCarta->setMaximumWidth(50);
    MostraCarta = new QComboBox(padrao);
    MostraCarta->setMinimumWidth(280);
    lp->addWidget(CodCarta);
    lp->addWidget(MostraCarta, 1);
    g->addWidget(padrao, 0, 0, 1, 2);

    auto *tipo = new QGroupBox(QStringLiteral("Tipo de Carta"), PaginaCartas);
    auto *lt = new QHBoxLayout(tipo);
    TpCarta = new QButtonGroup(tipo);
    for (const auto &[i, t] : {std::pair{0, "Simples"}, std::pair{1, "Cobrança"}}) {
        auto *r = new QRadioButton(QString::fromUtf8(t), tipo);
        TpCarta->addButton(r, i);
        lt->addWidget(r);
    }
    TpCarta->button(0)->setChecked(true);
    g->addWidget(tipo, 1, 0);

    auto *ordem = new QGroupBox(QStringLiteral("Ordenar Docs Selecionados"), PaginaCartas);
    auto *lo = new QHBoxLayout(ordem);
    RgOrdemDoc = new QButtonGroup(ordem);
    for (const auto &[i, t] : {std::pair{0, "Cliente/Dt. Vencimento"}, std::pair{1, "Cliente/Documento"}}) {
        auto *r = new QRadioButton(QString::fromUtf8(t), ordem);
        RgOrdemDoc->addButton(r, i);
        lo->addWidget(r);
    }
    RgOrdemDoc->button(0)->setChecked(true);
    g->addWidget(ordem, 1, 1);

    auto *periodo = new QGroupBox(QStringLiteral("Seleção por Período "), PaginaCartas);
    auto *lpe = new QHBoxLayout(periodo);
    DataIni = campoData(periodo);
    DataFim = campoData(periodo);
    lpe->addWidget(new QLabel(QStringLiteral("Vencidos"), periodo));
    lpe->addWidget(DataIni);
    lpe->addWidget(new QLabel(QStringLiteral("a"), periodo));
    lpe->addWidget(DataFim);
    lpe->addStretch();
    g->addWidget(periodo, 2, 0);
    auto *emissao = new QGroupBox(QStringLiteral("Seleção por Data de Emissão"), PaginaCartas);
    auto *le = new QHBoxLayout(emissao);
    DataIniEmi = campoData(emissao);
    DataFimEmi = campoData(emissao);
    le->addWidget(new QLabel(QStringLiteral("Emissão"), emissao));
    le->addWidget(DataIniEmi);
    le->addWidget(new QLabel(QStringLiteral("a"), emissao));
    le->addWidget(DataFimEmi);
    le->addStretch();
    g->addWidget(emissao, 2, 1);
    CkTodasFiliais = new QCheckBox(QStringLiteral("Todas as Filiais"), PaginaCartas);
    g->addWidget(CkTodasFiliais, 3, 0);
    btConfiguraEmail = new QPushButton(QStringLiteral("Configurar envio e-mail"), PaginaCartas);
    g->addWidget(btConfiguraEmail, 3, 1, Qt::AlignRight);
    g->setRowStretch(4, 1);

    PaginaDocs = new QWidget;
    PaginaDocs->setObjectName(QStringLiteral("DocsSelecionados"));
    auto *ld = new QVBoxLayout(PaginaDocs);
    GridDocs = new QTableWidget(PaginaDocs);
    GridDocs->setObjectName(QStringLiteral("GridDocs"));
    GridDocs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridDocs->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridDocs->setSelectionMode(QAbstractItemView::SingleSelection);
    GridDocs->verticalHeader()->setDefaultSectionSize(20);
    GridDocs->verticalHeader()->hide();
    GridDocs->setContextMenuPolicy(Qt::CustomContextMenu);
    GridDocs->installEventFilter(this);
    ld->addWidget(GridDocs, 1);
    auto *rodape = new QHBoxLayout;
    MarcaTodos = new QCheckBox(QStringLiteral("Todos os Clientes"), PaginaDocs);
    ChkEnviarPorEmail = new QCheckBox(QStringLiteral("Enviar cartas por e-mail"), PaginaDocs);
    LbQtde = new QLabel(PaginaDocs);
    TotalGeral = new QLineEdit(PaginaDocs);
    TotalGeral->setReadOnly(true);
    TotalGeral->setAlignment(Qt::AlignRight);
    TotalGeral->setMaximumWidth(120);
    BtImprimir = new QPushButton(QStringLiteral("&Imprimir"), PaginaDocs);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), PaginaDocs);
    rodape->addWidget(MarcaTodos);
    rodape->addWidget(ChkEnviarPorEmail);
    rodape->addWidget(LbQtde, 1);
    rodape->addWidget(new QLabel(QStringLiteral("Total Geral"), PaginaDocs));
    rodape->addWidget(TotalGeral);
    rodape->addWidget(BtImprimir);
    rodape->addWidget(BtCancelar);
    ld->addLayout(rodape);

    paginas->addTab(PaginaCartas, QStringLiteral("Dados para Cartas"));
    paginas->addTab(PaginaDocs, QStringLiteral("Docs. Selecionados"));

    connect(TpCarta, &QButtonGroup::idClicked, this, [this](int) { TpCartaClick(); });
    connect(GridDocs, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { PMarcaDocumento(r); });
    connect(MarcaTodos, &QCheckBox::clicked, this, [this](bool m) { marcaTodos(m); });
    connect(BtImprimir, &QPushButton::clicked, this, [this] { BtImprimirClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { BtCancelarClick(); });
    connect(btConfiguraEmail, &QPushButton::clicked, this, [this] {
        shell::TfEnviarEmail f(m_form, m_conexao());
        f.exec();
    });
    connect(GridDocs, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        const int coluna =
            GridDocs->currentColumn() < 0 ? GridDocs->columnAt(p.x()) : GridDocs->currentColumn();
        if (coluna < 0 || !GridDocs->horizontalHeaderItem(coluna))
            return;
        QMenu menu(GridDocs);
        QAction *a =
            menu.addAction(QStringLiteral("Ordenar por ") + GridDocs->horizontalHeaderItem(coluna)->text());
        if (menu.exec(GridDocs->viewport()->mapToGlobal(p)) == a)
            ordena(coluna);
    });
    connect(CodCarta, &QLineEdit::editingFinished, this, [this] {
        const int i = MostraCarta->findData(shell::FZeroEsquerda(CodCarta->text().trimmed(), 2));
        if (i >= 0)
            MostraCarta->setCurrentIndex(i);
    });
    connect(MostraCarta, &QComboBox::activated, this,
            [this](int i) { CodCarta->setText(MostraCarta->itemData(i).toString()); });
    editaCorpoEmail = [this](const QString &inicial) { return mostraCorpoEmail(m_form, inicial); };
    imprimeCartas = [this](const std::vector<Carta> &c, bool v) { imprimeOuMostra(c, v, m_form); };
    limpa();
}

bool TCartasSelecao::cobranca() const
{
    return TpCarta->checkedId() == 1;
}

void TCartasSelecao::TpCartaClick()
{
    const bool c = cobranca();
    if (!c)
        RgOrdemDoc->button(0)->setChecked(true);
    for (QWidget *w :
         std::initializer_list<QWidget *>{DataIni, DataFim, DataIniEmi, DataFimEmi, CkTodasFiliais})
        w->setEnabled(c);
    for (QAbstractButton *b : RgOrdemDoc->buttons())
        b->setEnabled(c);
}

void TCartasSelecao::limpa()
{
    MostraCarta->clear();
    if (db::Conexao *cx = m_conexao())
        for (const db::Linha &l :
             cx->consultar(QStringLiteral("SELECT CODCARTA, NOME FROM CADCARTA ORDER BY CODCARTA")))
            MostraCarta->addItem(l.texto(u"CODCARTA") + QStringLiteral(" - ") + l.texto(u"NOME"),
                                 l.texto(u"CODCARTA"));
    MostraCarta->setCurrentIndex(-1);
    CodCarta->clear();
    for (QLineEdit *e : {DataIni, DataFim, DataIniEmi, DataFimEmi})
        e->clear();
    TpCarta->button(0)->setChecked(true);
    CkTodasFiliais->setChecked(false);
    MarcaTodos->setChecked(false);
    ChkEnviarPorEmail->setChecked(false);
    linhas.clear();
    mostraLinhas();
    TpCartaClick();
}

bool TCartasSelecao::FValidaDadosCarta(bool okComFoco)
{
    db::Conexao *cx = m_conexao();
    auto recusa = [&](QLineEdit *campo, const QString &mensagem) {
        aviso(mensagem);
        campo->clear();
        if (auto *t = qobject_cast<QTabWidget *>(PaginaCartas->parentWidget()->parentWidget()))
            t->setCurrentWidget(PaginaCartas);
        campo->setFocus();
        return false;
    };
    const QString codigo = CodCarta->text().trimmed();
    if (codigo.isEmpty()) {
        if (okComFoco)
            return recusa(CodCarta, QStringLiteral("Código da carta não selecionado."));
    } else {
        CodCarta->setText(shell::FZeroEsquerda(codigo, 2));
        const ModeloCarta m = FLeModeloCarta(*cx, CodCarta->text());
        if (!m.existe)
            return recusa(CodCarta, QStringLiteral("Código da carta não cadastrado."));
        if (m.carta.join(QString()).trimmed().isEmpty())
            return recusa(CodCarta, QStringLiteral("A carta selecionada não tem texto formatado."));
    }
    if (!cobranca())
        return true;
    const QDate mov = QDate::fromString(shell::globais().DataMovAtual, kData);
    for (const auto &[ini, fim] : {std::pair{DataIni, DataFim}, std::pair{DataIniEmi, DataFimEmi}}) {
        QString a = ini->text(), b = fim->text();
        std::vector<shell::Aviso> avisos;
        const QString erro = FCompletaPeriodoCarta(a, b, mov.isValid() ? mov : QDate::currentDate(),
                                                   shell::sessaoAtual().AnoBase, avisos);
        shell::mostraAvisos(avisos);
        if (!erro.isEmpty())
            return recusa(a.isEmpty() ? ini : fim, erro);
        ini->setText(a);
        fim->setText(b);
    }
    return true;
}

bool TCartasSelecao::PSelecionaCartas(const ConsultaSelecao &consulta)
{
    db::Conexao *cx = m_conexao();
    if (cobranca()) {
        PeriodoCartas p{DataIni->text(),
                        DataFim->text(),
                        DataIniEmi->text(),
                        DataFimEmi->text(),
                        CkTodasFiliais->isChecked(),
                        RgOrdemDoc->checkedId() == 1};
        linhas = FCarregaDocumentosCarta(*cx, consulta, p, shell::sessaoAtual());
        MarcaTodos->setChecked(false);
    } else {
        linhas = FCarregaClientesCarta(*cx, consulta);
        MarcaTodos->setChecked(true);
    }
    mostraLinhas();
    if (auto *t = qobject_cast<QTabWidget *>(PaginaDocs->parentWidget()->parentWidget()))
        t->setCurrentWidget(PaginaDocs);
    GridDocs->setFocus();
    return !linhas.empty();
}

void TCartasSelecao::mostraLinhas()
{
    const bool c = cobranca();
    const QStringList titulos =
        c ? QStringList{QStringLiteral("Sel"),       QStringLiteral("Empresa"),
                        QStringLiteral("Cliente"),   QStringLiteral("Dt. Vencimento"),
                        QStringLiteral("Tp. Docto"), QStringLiteral("Documento"),
                        QStringLiteral("Valor"),     QStringLiteral("Dt. Emissão")}
          : QStringList{QStringLiteral("Sel"),        QStringLiteral("Codigo"), QStringLiteral("Cliente"),
                        QStringLiteral("Bairro"),     QStringLiteral("Cidade"), QStringLiteral("Cep"),
                        QStringLiteral("Dt. Aniver.")};
    GridDocs->clear();
    GridDocs->setColumnCount(int(titulos.size()));
    GridDocs->setHorizontalHeaderLabels(titulos);
    GridDocs->setRowCount(int(linhas.size()));
    for (int i = 0; i < int(linhas.size()); ++i) {
        const LinhaCarta &l = linhas[std::size_t(i)];
        const QStringList celulas =
            c ? QStringList{l.marcada ? QStringLiteral("*") : QString(),
                            l.empresa,
                            l.codCliente + QStringLiteral(" - ") + l.nome.left(30),
                            l.vencimento.toString(kData),
                            l.tipoDocto,
                            l.documento,
                            shell::FFormataNumero(QStringLiteral("###,###,##0.00"), l.valor).trimmed(),
                            l.emissao.toString(kData)}
              : QStringList{l.marcada ? QStringLiteral("*") : QString(),
                            l.codCliente,
                            l.nome,
                            l.bairro,
                            l.cidade,
                            l.cep,
                            l.aniversario};
        for (int k = 0; k < celulas.size(); ++k) {
            auto *item = new QTableWidgetItem(k == 0 ? QString() : celulas[k]);
            if (k == 0)
                item->setCheckState(l.marcada ? Qt::Checked : Qt::Unchecked);
            if (c && k == 6)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GridDocs->setItem(i, k, item);
        }
    }
    GridDocs->setColumnWidth(0, 34);
    GridDocs->setColumnWidth(2, c ? 300 : 260);
    for (int k = 3; k < GridDocs->columnCount(); ++k)
        GridDocs->setColumnWidth(k, (!c && k == 4) ? 160 : 100);
    GridDocs->horizontalHeader()->setStretchLastSection(true);
    mostraTotais();
}

void TCartasSelecao::mostraTotais()
{
    LbQtde->setText(QStringLiteral("Registros Para Impressão: %1").arg(FQuantidadeMarcadas(linhas)));
    TotalGeral->setText(
        shell::FFormataNumero(QStringLiteral("###,###,##0.00"), FTotalMarcadas(linhas)).trimmed());
    BtImprimir->setEnabled(!linhas.empty());
}

void TCartasSelecao::PMarcaDocumento(int linha)
{
    if (linha < 0 || linha >= int(linhas.size()))
        return;
    LinhaCarta &l = linhas[std::size_t(linha)];
    l.marcada = !l.marcada;
    if (!l.marcada)
        MarcaTodos->setChecked(false);
    GridDocs->item(linha, 0)->setCheckState(l.marcada ? Qt::Checked : Qt::Unchecked);
    mostraTotais();
}

void TCartasSelecao::marcaTodos(bool marcar)
{
    for (LinhaCarta &l : linhas)
        l.marcada = marcar;
    for (int i = 0; i < GridDocs->rowCount(); ++i)
        GridDocs->item(i, 0)->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);
    mostraTotais();
}

void TCartasSelecao::ordena(int coluna)
{
    POrdenaLinhasCarta(linhas, cobranca(), coluna);
    mostraLinhas();
    GridDocs->setCurrentCell(0, coluna);
}

void TCartasSelecao::BtImprimirClick()
{
    db::Conexao *cx = m_conexao();
    impressao::estadoImpressao().OpcaoImpressao = QStringLiteral("C");
    impressao::TTelaImp *tela = impressao::TelaImp();
    tela->Relatorio = QStringLiteral("FFRmCarta");
    tela->exec();
    const QString opcao = impressao::estadoImpressao().OpcaoImpressao;
    if (opcao == u"C") {
        BtCancelarClick();
        return;
    }
    const ModeloCarta m = FLeModeloCarta(*cx, shell::FZeroEsquerda(CodCarta->text().trimmed(), 2));
    if (!m.existe || m.carta.join(QString()).trimmed().isEmpty()) {
        aviso(QStringLiteral("A carta selecionada não contém texto formatado."));
        CodCarta->clear();
        if (auto *t = qobject_cast<QTabWidget *>(PaginaCartas->parentWidget()->parentWidget()))
            t->setCurrentWidget(PaginaCartas);
        CodCarta->setFocus();
        return;
    }
    const bool email = ChkEnviarPorEmail->isChecked();
    if (email) {
        const QString inicial =
            m_corpoEditado ? CorpoEmail : FCorpoEmailPadrao(*cx, shell::globais().DiretorioExecutavel);
        CorpoEmail = editaCorpoEmail(inicial);
        m_corpoEditado = true;
    }
    const QDate mov = QDate::fromString(shell::globais().DataMovAtual, kData);
    const std::vector<Carta> cartas =
        FMontaCartas(*cx, linhas, cobranca(), m.carta, m.rodape, QDate::currentDate(),
                     mov.isValid() ? mov : QDate::currentDate());
    imprimeCartas(cartas, opcao == u"V");
    if (email) {
        const bool todos = PEnviaCartasEmail(
            cartas, CorpoEmail,
            [cx](const QString &para, const QString &assunto, const QString &corpo, const QString &anexo) {
                return shell::FEnviaEmail(para, assunto, corpo, anexo, cx);
            },
            shell::carregaConfiguracaoEmail(shell::arquivoConfiguracaoEmail(shell::sessaoAtual()))
                    .opcaoEnvio == shell::OpcaoEnvioEmail::ClienteEmail);
        if (!todos)
            aviso(QStringLiteral(
                "Alguns e-mail não foram enviados. Verifique o e-mail dos clientes selecionados."));
    }
    BtCancelarClick();
}

void TCartasSelecao::BtCancelarClick()
{
    linhas.clear();
    mostraLinhas();
    MarcaTodos->setChecked(false);
    if (aoCancelar)
        aoCancelar();
    if (auto *t = qobject_cast<QTabWidget *>(PaginaCartas->parentWidget()->parentWidget()))
        t->setCurrentWidget(PaginaCartas);
    CodCarta->setFocus();
}

bool TCartasSelecao::eventFilter(QObject *o, QEvent *e)
{
    if (o == GridDocs && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        // Enter comes through the form's key handling.
        if (k == Qt::Key_Space) {
            PMarcaDocumento(GridDocs->currentRow());
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}

} // namespace clientes
