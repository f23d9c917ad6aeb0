#include "ImpEntSai.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/DestinoImpressao.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Validacao.h"
#include "shell/ui/Aplicacao.h"
#include "shell/ui/Editores.h"
#include "shell/ui/Validacao.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace estoque {

namespace {

void informa(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

const QStringList &letras()
{
    static const QStringList l{QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("C")};
    return l;
}

// The date typed, completed; empty becomes `padrao`. False when it is no date.
bool completaData(shell::EditorData *campo, const QString &padrao)
{
    if (campo->vazio()) {
        campo->setText(padrao);
        return true;
    }
    try {
        campo->setText(shell::completaDataNaTela(campo->text()));
    } catch (const std::exception &) {
        return false;
    }
    return campo->valor().isValid();
}

} // namespace

TFImpEntSai::TFImpEntSai(db::Conexao &conexao, QWidget *parent)
    : shell::TFrmChildBasico(parent), m_cx(conexao)
{
    setObjectName(QStringLiteral("FImpEntSai"));
    setWindowTitle(QStringLiteral("Relatórios de Produtos Entrada/Saída"));
    defineConexao(&conexao);
    bool controleSerie = false;
    const db::Resultado fat = conexao.consultar(QStringLiteral("SELECT * FROM PARAFAT"));
    if (!fat.vazio()) {
        controleSerie = fat.primeira().texto(u"CONTROLESERIE").trimmed() == QLatin1String("S");
        m_controleGrade = fat.primeira().texto(u"CONTROLEGRADE").trimmed() == QLatin1String("S");
    }

    auto *v = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    Dt_Movimento = new shell::EditorData(this);
    Dt_Movimento2 = new shell::EditorData(this);
    TipoMov = new QLineEdit(this);
    TipoMov->setMaxLength(1);
    TipoMov->setFixedWidth(30);
    MostraMovimento = new QComboBox(this);
    MostraMovimento->addItems({QStringLiteral("Entrada"), QStringLiteral("Saída")});
    if (controleSerie)
        MostraMovimento->addItem(QStringLiteral("Compra"));
    MostraMovimento->setCurrentIndex(-1);
    Documento = new QLineEdit(this);
    Documento->setMaxLength(10);
    g->addWidget(new QLabel(QStringLiteral("Período"), this), 0, 0);
    g->addWidget(Dt_Movimento, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("a"), this), 0, 2);
    g->addWidget(Dt_Movimento2, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Movimento"), this), 1, 0);
    g->addWidget(TipoMov, 1, 1, Qt::AlignLeft);
    g->addWidget(MostraMovimento, 1, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Documento"), this), 2, 0);
    g->addWidget(Documento, 2, 1, 1, 3);
    g->setColumnStretch(4, 1);
    v->addLayout(g);

    auto *opcoes = new QHBoxLayout;
    auto *produto = new QGroupBox(QStringLiteral("Ordenar Produto Por:"), this);
    auto *pv = new QVBoxLayout(produto);
    ProdutoPorCodigo = new QRadioButton(QStringLiteral("Código"), produto);
    ProdutoPorDescricao = new QRadioButton(QStringLiteral("Descrição"), produto);
    pv->addWidget(ProdutoPorCodigo);
    pv->addWidget(ProdutoPorDescricao);
    opcoes->addWidget(produto);
    auto *grade = new QGroupBox(QStringLiteral("Ordenar Grade Por:"), this);
    auto *gv = new QVBoxLayout(grade);
    GradePorCodigo = new QRadioButton(QStringLiteral("Código"), grade);
    GradePorDescricao = new QRadioButton(QStringLiteral("Descrição"), grade);
    gv->addWidget(GradePorCodigo);
    gv->addWidget(GradePorDescricao);
    opcoes->addWidget(grade);
    GrupoGrade = grade;
    TotalizarPorProduto = new QCheckBox(QStringLiteral("Totalizar por Produto?"), this);
    opcoes->addWidget(TotalizarPorProduto);
    opcoes->addStretch(1);
    v->addLayout(opcoes);
    // Only with grade control; the first item holds while the group is hidden.
    GrupoGrade->setVisible(m_controleGrade);
    TotalizarPorProduto->setVisible(m_controleGrade);

    auto *b = new QHBoxLayout;
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    b->addStretch(1);
    for (QPushButton *x : {BtOk, BtLimpar, BtSair})
        b->addWidget(x);
    v->addLayout(b);
    Progresso = new QProgressBar(this);
    Progresso->setTextVisible(false);
    v->addWidget(Progresso);

    connect(BtOk, &QPushButton::clicked, this, &TFImpEntSai::BtOkClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TFImpEntSai::PLimpaCampos);
    connect(BtSair, &QPushButton::clicked, this, [this] {
        Progresso->setValue(0);
        fecha();
    });
    connect(TipoMov, &QLineEdit::textEdited, this, [this](const QString &t) {
        const QString u = t.toUpper();
        if (u != t)
            TipoMov->setText(u);
        tipoMudou(u.trimmed());
    });
    connect(MostraMovimento, &QComboBox::activated, this, [this](int i) {
        TipoMov->setText(i >= 0 && i < letras().size() ? letras()[i] : QString());
        tipoMudou(TipoMov->text());
    });
    MostraMovimento->view()->installEventFilter(this);
    PImprime = [this](const std::vector<LinhaImpEntSai> &linhas) { return imprime(linhas); };
    PLimpaCampos();
}

void TFImpEntSai::showEvent(QShowEvent *evento)
{
    shell::TFrmChildBasico::showEvent(evento);
    Dt_Movimento->setFocus();
}

void TFImpEntSai::tipoMudou(const QString &letra)
{
    const int i = letra.isEmpty() ? -1 : int(letras().indexOf(letra));
    MostraMovimento->setCurrentIndex(i < MostraMovimento->count() ? i : -1);
    if (MostraMovimento->currentIndex() < 0)
        MostraMovimento->hidePopup();
    // Totals by product only over every kind.
    TotalizarPorProduto->setEnabled(letra.isEmpty());
    if (!letra.isEmpty())
        TotalizarPorProduto->setChecked(false);
}

bool TFImpEntSai::listaAberta() const
{
    return MostraMovimento->view() && MostraMovimento->view()->isVisible();
}

bool TFImpEntSai::FValidaDataInicial()
{
    if (!completaData(Dt_Movimento, QStringLiteral("01/01/1901"))) {
        informa(QStringLiteral("Data inicial inválida!"));
        Dt_Movimento->defineValor({});
        Dt_Movimento->setFocus();
        return false;
    }
    return true;
}

bool TFImpEntSai::FValidaDataFinal()
{
    if (!completaData(Dt_Movimento2, QStringLiteral("01/01/2999"))) {
        informa(QStringLiteral("Data final inválida!"));
        Dt_Movimento2->defineValor({});
        Dt_Movimento2->setFocus();
        return false;
    }
    if (Dt_Movimento->valor().isValid() && Dt_Movimento->valor() > Dt_Movimento2->valor()) {
        informa(QStringLiteral("Data movimento final não pode ser inferior a data inicial."));
        Dt_Movimento2->defineValor({});
        Dt_Movimento2->setFocus();
        return false;
    }
    return true;
}

bool TFImpEntSai::FValidaTipoMov()
{
    const QString t = TipoMov->text().trimmed().toUpper();
    TipoMov->setText(t);
    if (!t.isEmpty() && letras().indexOf(t) < 0) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), shell::kMsgTipoInvalido);
        TipoMov->clear();
        tipoMudou({});
        TipoMov->setFocus();
        return false;
    }
    tipoMudou(t);
    return true;
}

FiltroImpEntSai TFImpEntSai::filtro() const
{
    FiltroImpEntSai f;
    f.codEmpresa = shell::sessaoAtual().CodEmpresaAtual;
    f.dataIni = Dt_Movimento->valor();
    f.dataFim = Dt_Movimento2->valor();
    f.tipoMov = TipoMov->text().trimmed();
    f.documento = Documento->text().trimmed();
    f.produtoPorDescricao = ProdutoPorDescricao->isChecked();
    f.gradePorDescricao = m_controleGrade && GradePorDescricao->isChecked();
    f.totalizarPorProduto = m_controleGrade && TotalizarPorProduto->isChecked();
    return f;
}

bool TFImpEntSai::FAbreMovimentos()
{
    m_linhas = FAbreMovimentosImpEntSai(m_cx, filtro());
    return !m_linhas.empty();
}

void TFImpEntSai::BtOkClick()
{
    if (!FValidaDataInicial() || !FValidaDataFinal())
        return;
    if (FAbreMovimentos()) {
        m_abortar = false;
        m_imprimindo = true;
        PImprime(m_linhas);
        m_imprimindo = false;
    } else
        informa(QStringLiteral("Não há registros para serem impressos!"));
    PLimpaCampos();
}

bool TFImpEntSai::continuaImpressao(int linha)
{
    QApplication::processEvents();
    Progresso->setValue(linha + 1);
    return !m_abortar;
}

bool TFImpEntSai::imprime(const std::vector<LinhaImpEntSai> &linhas)
{
    impressao::TTelaImp *tela = impressao::TelaImp();
    tela->Relatorio = QString::fromLatin1(OpcaoMenuImpEntSai);
    tela->exec();
    const QString destino = impressao::estadoImpressao().OpcaoImpressao;
    if (destino == QLatin1String("C")) {
        activateWindow();
        return false;
    }
    impressao::TPrintFast pf;
    pf.Preview = destino == QLatin1String("V");
    const shell::Sessao sessao = shell::sessaoAtual();
    PPreparaImpEntSai(pf, sessao, m_controleGrade);
    if (!impressao::PConfiguraImpressora(pf, QString::fromLatin1(OpcaoMenuImpEntSai), m_cx, sessao,
                                         impressao::estadoImpressao())) {
        impressao::mostraAvisosImpressao(pf);
        return false;
    }
    // The filter is disabled; Sair stays, to ask for the abort.
    const QList<QWidget *> campos{Dt_Movimento,    Dt_Movimento2,       TipoMov,
                                  MostraMovimento, Documento,           ProdutoPorCodigo->parentWidget(),
                                  GrupoGrade,      TotalizarPorProduto, BtOk,
                                  BtLimpar};
    for (QWidget *w : campos)
        w->setEnabled(false);
    BtSair->setFocus();
    Progresso->setMaximum(std::max(int(linhas.size()), 1));
    Progresso->setValue(0);
    try {
        PEscreveImpEntSai(pf, linhas, filtro(), m_controleGrade,
                          [this](int l) { return continuaImpressao(l); });
        pf.PFinaliza();
        impressao::mostraAvisosImpressao(pf);
    } catch (const std::exception &e) {
        impressao::mostraAvisosImpressao(pf);
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                              QStringLiteral("Ocorreu um erro durante a impressão:\r") +
                                  QString::fromUtf8(e.what()));
    }
    for (QWidget *w : campos)
        w->setEnabled(true);
    return true;
}

void TFImpEntSai::PLimpaCampos()
{
    Dt_Movimento->defineValor({});
    Dt_Movimento2->defineValor({});
    Documento->clear();
    TipoMov->clear();
    tipoMudou({});
    if (!ProdutoPorDescricao->isChecked())
        ProdutoPorCodigo->setChecked(true);
    if (!GradePorDescricao->isChecked())
        GradePorCodigo->setChecked(true);
    TotalizarPorProduto->setChecked(false);
    Progresso->setValue(0);
    m_linhas.clear();
    Dt_Movimento->setFocus();
}

void TFImpEntSai::closeEvent(QCloseEvent *evento)
{
    if (m_imprimindo) {
        if (shell::AplicacaoCorvane::encerrando() ||
            shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Deseja abortar o relatório?")))
            m_abortar = true;
        if (!shell::AplicacaoCorvane::encerrando()) {
            evento->ignore();
            return;
        }
    }
    shell::TFrmChildBasico::closeEvent(evento);
}

bool TFImpEntSai::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco == Dt_Movimento && !FValidaDataInicial())
        return true;
    if (foco == Dt_Movimento2 && !FValidaDataFinal())
        return true;
    if (foco == TipoMov) {
        if (!FValidaTipoMov())
            return true;
        if (TipoMov->text().isEmpty()) {
            // Entering the list with the kind empty drops it down on its first line.
            MostraMovimento->setFocus();
            MostraMovimento->showPopup();
            MostraMovimento->view()->setCurrentIndex(MostraMovimento->model()->index(0, 0));
            return true;
        }
        Documento->setFocus();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFImpEntSai::FTeclaEsc(int &tecla)
{
    if (listaAberta()) {
        MostraMovimento->hidePopup();
        TipoMov->clear();
        tipoMudou({});
        Documento->setFocus();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEsc(tecla);
}

bool TFImpEntSai::FTeclaSetaAcima(int &tecla)
{
    if (listaAberta())
        return false;
    return shell::TFrmChildBasico::FTeclaSetaAcima(tecla);
}

bool TFImpEntSai::eventFilter(QObject *objeto, QEvent *evento)
{
    // The open list's own keys: Esc empties the kind and moves on; Delete drops the choice.
    if (evento->type() == QEvent::KeyPress && objeto == MostraMovimento->view()) {
        const int k = static_cast<QKeyEvent *>(evento)->key();
        if (k == Qt::Key_Escape) {
            int tecla = 27;
            FTeclaEsc(tecla);
            return true;
        }
        if (k == Qt::Key_Delete) {
            MostraMovimento->hidePopup();
            TipoMov->clear();
            tipoMudou({});
            return true;
        }
    }
    if (evento->type() == QEvent::KeyPress && objeto == MostraMovimento &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Delete) {
        TipoMov->clear();
        tipoMudou({});
        return true;
    }
    return shell::TFrmChildBasico::eventFilter(objeto, evento);
}

} // namespace estoque
