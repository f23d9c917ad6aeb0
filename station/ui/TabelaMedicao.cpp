#include "TabelaMedicao.h"

#include "GradeTexto.h"
#include "printing/ListaCadastroTexto.h"
#include "printing/ui/RelatoriosTexto.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "station/MensagensPosto.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace posto {

using shell::mostraMensagem;
using shell::TipoMensagem;

namespace {

void informa(const QString &texto)
{
    mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

// The table grid: heights are never typed; Enter, Insert and Delete go to the form, which keeps
// the heights consecutive.
class GradeAlturas : public TGradeTexto
{
public:
    GradeAlturas(TFTabelaMedicao *form, QWidget *parent)
        : TGradeTexto({QStringLiteral("Alt.(CM)"), QStringLiteral("Volume")}, parent), m_form(form)
    {
        somenteLeitura = {0};
    }
    void fechaEdicao()
    {
        if (state() == QAbstractItemView::EditingState)
            commitData(indexWidget(currentIndex()) ? indexWidget(currentIndex())
                                                   : QApplication::focusWidget());
        closePersistentEditor(currentItem());
    }

protected:
    void keyPressEvent(QKeyEvent *evento) override
    {
        switch (evento->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_form->gradeEnter();
            return;
        case Qt::Key_Insert:
            m_form->gradeInsert();
            return;
        case Qt::Key_Delete:
            if (state() != QAbstractItemView::EditingState) {
                m_form->gradeDelete();
                return;
            }
            break;
        default:
            break;
        }
        QTableWidget::keyPressEvent(evento);
    }
    void focusOutEvent(QFocusEvent *evento) override { QTableWidget::focusOutEvent(evento); }

private:
    TFTabelaMedicao *m_form;
};

QString texto3(const Decimal &v)
{
    return v.texto(3, QLatin1Char(','));
}

} // namespace

TFTabelaMedicao::TFTabelaMedicao(db::Conexao &conexao, QWidget *parent) : TFrmModos(parent), m_cx(conexao)
{
    setObjectName(QStringLiteral("FTabelaMedica"));
    setWindowTitle(QStringLiteral("Tabela para Medição Física de Tanques"));
    defineConexao(&conexao);

    const MoldeModos molde = FMontaMolde(this);
    QVBoxLayout *externo = molde.externo;
    m_corpo = molde.corpo;
    auto *v = new QVBoxLayout(m_corpo);
    v->setContentsMargins(0, 0, 0, 0);
    auto *campos = new QGridLayout;
    Capacidade = new shell::EditorValor(0, m_corpo, false);
    Capacidade->setObjectName(QStringLiteral("Capacidade"));
    Diametro = new shell::EditorValor(3, m_corpo, false);
    Diametro->setObjectName(QStringLiteral("Diametro"));
    Comprimento = new shell::EditorValor(3, m_corpo, false);
    Comprimento->setObjectName(QStringLiteral("Comprimento"));
    const char *rotulos[] = {"Capacidade (L)", "Diâmetro (M)", "Comprimento (M)"};
    shell::EditorValor *editores[] = {Capacidade, Diametro, Comprimento};
    for (int i = 0; i < 3; ++i) {
        editores[i]->setMaximumWidth(130);
        campos->addWidget(new QLabel(QString::fromUtf8(rotulos[i]), m_corpo), 0, i);
        campos->addWidget(editores[i], 1, i);
    }
    campos->setColumnStretch(3, 1);
    v->addLayout(campos);
    GridTabela = new GradeAlturas(this, m_corpo);
    GridTabela->setObjectName(QStringLiteral("GridTabela"));
    GridTabela->horizontalHeader()->setStretchLastSection(false);
    GridTabela->setColumnWidth(0, 90);
    GridTabela->setColumnWidth(1, 140);
    v->addWidget(GridTabela, 1);

    GridPesq = FPainelPesquisa(
        this, externo, PPesq, QStringLiteral("GridPesq"),
        {QStringLiteral("Capacidade"), QStringLiteral("Diâmetro"), QStringLiteral("Comprimento")});
    LbStatus = FRotuloStatus(this, externo);

    LinhaBotoes linha1(this, externo), linha2(this, externo);
    BtIncluir = linha1("BtIncluir", "F2 Incluir");
    BtAlterar = linha1("BtAlterar", "F3 Alterar");
    BtExcluir = linha1("BtExcluir", "F4 Excluir");
    BtConsultar = linha1("BtConsultar", "F5 Consultar");
    BtImprimir = linha1("BtImprimir", "F7 Imprimir");
    BtPesquisar = linha1("BtPesquisar", "F8 Pesquisar");
    BtOk = linha2("BtOk", "F9 Ok");
    BtCancelar = linha2("BtCancelar", "&Cancelar");
    BtAnt = linha2("BtAnt", "&Anterior");
    BtProx = linha2("BtProx", "&Próximo");
    BtSair = linha2("BtSair", "&Sair");
    ligaBotoesModo(BtIncluir, BtAlterar, BtExcluir, BtConsultar,
                   [this](shell::ModoTela m) { PAtivaModo(m); });
    defineTeclaF(7, BtImprimir);
    defineTeclaF(8, BtPesquisar);
    defineTeclaF(9, BtOk);

    connect(BtImprimir, &QPushButton::clicked, this, [this] { PAtivaModo(shell::ModoTela::Lista); });
    connect(BtPesquisar, &QPushButton::clicked, this, &TFTabelaMedicao::BtPesquisarClick);
    connect(BtOk, &QPushButton::clicked, this, &TFTabelaMedicao::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFTabelaMedicao::BtCancelarClick);
    connect(BtAnt, &QPushButton::clicked, this, &TFTabelaMedicao::BtAntClick);
    connect(BtProx, &QPushButton::clicked, this, &TFTabelaMedicao::BtProxClick);
    connect(BtSair, &QPushButton::clicked, this, &TFTabelaMedicao::fecha);
    connect(GridPesq, &QTableWidget::cellDoubleClicked, this,
            [this](int l, int) { PCarregaLinhaPesquisa(l); });

    BtCancelarClick();
}

void TFTabelaMedicao::showEvent(QShowEvent *evento)
{
    shell::TFrmChildBasico::showEvent(evento);
    leNivelAcesso();
    if (m_modo == shell::ModoTela::Nenhum && !m_mostrada && !PPesq->isVisible())
        BtCancelarClick();
}

void TFTabelaMedicao::PHabilitaBtn(bool sim)
{
    for (QPushButton *b : {BtIncluir, BtAlterar, BtExcluir, BtConsultar, BtImprimir, BtPesquisar})
        habilita(b, sim);
    BtOk->setEnabled(!sim);
    BtCancelar->setEnabled(!sim);
    BtAnt->setEnabled(false);
    BtProx->setEnabled(false);
}

void TFTabelaMedicao::PHabilitaCampos(bool sim)
{
    for (QWidget *w : {static_cast<QWidget *>(Capacidade), static_cast<QWidget *>(Diametro),
                       static_cast<QWidget *>(Comprimento), static_cast<QWidget *>(GridTabela)})
        w->setEnabled(sim);
}

void TFTabelaMedicao::PLimpaCampos()
{
    for (shell::EditorValor *e : {Capacidade, Diametro, Comprimento})
        e->defineValor(Decimal());
    m_editor.limpa();
    mostraGrade();
}

DimensoesTabela TFTabelaMedicao::dimensoes() const
{
    return {Capacidade->valor(), Diametro->valor(), Comprimento->valor()};
}

void TFTabelaMedicao::mostraGrade(int linha)
{
    GridTabela->setRowCount(m_editor.quantidade());
    for (int i = 0; i < m_editor.quantidade(); ++i) {
        GridTabela->defineCelula(i, 0, m_editor.linha(i).altura);
        GridTabela->defineCelula(i, 1, m_editor.linha(i).volume);
    }
    if (linha >= 0)
        GridTabela->setCurrentCell(std::min(linha, m_editor.quantidade() - 1), 1);
}

void TFTabelaMedicao::leVolumes()
{
    static_cast<GradeAlturas *>(GridTabela)->fechaEdicao();
    for (int i = 0; i < m_editor.quantidade() && i < GridTabela->rowCount(); ++i)
        m_editor.defineVolume(i, GridTabela->celula(i, 1));
}

void TFTabelaMedicao::PMostraDados()
{
    m_editor.carrega(FLeTabelaMedicao(m_cx, dimensoes()));
    mostraGrade();
}

void TFTabelaMedicao::mostraPesquisa(bool sim)
{
    m_corpo->setVisible(!sim);
    PPesq->setVisible(sim);
}

void TFTabelaMedicao::recusa(const QString &mensagem)
{
    informa(mensagem);
}

void TFTabelaMedicao::PAtivaModo(shell::ModoTela modo)
{
    static const std::map<shell::ModoTela, QString> status{
        {shell::ModoTela::Inclusao, QStringLiteral(" Inclusão")},
        {shell::ModoTela::Alteracao, QStringLiteral(" Alteração")},
        {shell::ModoTela::Exclusao, QStringLiteral(" Exclusão")},
        {shell::ModoTela::Consulta, QStringLiteral(" Consulta")},
        {shell::ModoTela::Lista, QStringLiteral(" Listagem")}};
    m_modo = modo;
    mostraPesquisa(false);
    LbStatus->setText(textoStatus(status, modo));
    PExecutaOpcao();
}

bool TFTabelaMedicao::perguntaExclusao()
{
    if (!shell::confirma(QStringLiteral("Confirmação"),
                         QStringLiteral("Deseja excluir esta tabela de medição física!"))) {
        BtCancelarClick();
        return false;
    }
    try {
        PExcluiTabelaMedicao(m_cx, dimensoes());
    } catch (const std::exception &e) {
        mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    }
    return true;
}

void TFTabelaMedicao::PExecutaOpcao()
{
    PHabilitaBtn(false);
    BtOk->setEnabled(false);
    if (m_modo == shell::ModoTela::Inclusao || !m_mostrada) {
        PHabilitaCampos(true);
        PLimpaCampos();
        Capacidade->setFocus();
        Capacidade->selectAll();
        return;
    }
    m_mostrada = false;
    PMostraDados();
    if (m_modo == shell::ModoTela::Exclusao) {
        if (perguntaExclusao())
            PExecutaOpcao();
        return;
    }
    if (m_modo == shell::ModoTela::Lista) {
        PImprime();
        PExecutaOpcao();
        return;
    }
    PHabilitaCampos(false);
    GridTabela->setEnabled(true);
    BtOk->setEnabled(m_modo == shell::ModoTela::Alteracao);
    GridTabela->setFocus();
    GridTabela->setCurrentCell(0, 1);
}

bool TFTabelaMedicao::CapacidadeExit2()
{
    if (!Capacidade->isEnabled())
        return true;
    if (!shell::mostraRecusa(this, FConfereDimensoes({Capacidade->valor(), Decimal(1), Decimal(1)}))) {
        Capacidade->defineValor(Decimal());
        return false;
    }
    return true;
}

bool TFTabelaMedicao::DiametroExit2()
{
    if (!CapacidadeExit2())
        return false;
    if (!Diametro->isEnabled())
        return true;
    if (Diametro->valor() <= Decimal()) {
        informa(posto::kMsgDiametroTanqueZero);
        Diametro->defineValor(Decimal());
        Diametro->setFocus();
        return false;
    }
    return true;
}

bool TFTabelaMedicao::ComprimentoExit2()
{
    if (!DiametroExit2())
        return false;
    if (!Comprimento->isEnabled())
        return true;
    if (Comprimento->valor() <= Decimal()) {
        informa(posto::kMsgComprimentoTanqueZero);
        Comprimento->defineValor(Decimal());
        Comprimento->setFocus();
        return false;
    }
    const bool existe = FExisteTabelaMedicao(m_cx, dimensoes());
    if (m_modo == shell::ModoTela::Inclusao) {
        if (existe) {
            informa(QStringLiteral("Já existe uma tabela cadastrada com estes dados !"));
            Capacidade->setFocus();
            return false;
        }
        BtOk->setEnabled(true);
        for (QWidget *w : {static_cast<QWidget *>(Capacidade), static_cast<QWidget *>(Diametro),
                           static_cast<QWidget *>(Comprimento)})
            w->setEnabled(false);
        GridTabela->setEnabled(true);
        m_editor.iniciaNova();
        mostraGrade(0);
        GridTabela->setFocus();
        return true;
    }
    if (!existe) {
        informa(QStringLiteral("Não existe tabela cadastrada com estes dados !"));
        Capacidade->setFocus();
        return false;
    }
    PMostraDados();
    if (m_modo == shell::ModoTela::Exclusao) {
        if (perguntaExclusao())
            PExecutaOpcao();
        return false;
    }
    for (QWidget *w : {static_cast<QWidget *>(Capacidade), static_cast<QWidget *>(Diametro),
                       static_cast<QWidget *>(Comprimento)})
        w->setEnabled(false);
    if (m_modo == shell::ModoTela::Consulta) {
        m_mostrada = true;
        GridTabela->setEnabled(true);
        habilita(BtAlterar, true);
        habilita(BtExcluir, true);
        habilita(BtImprimir, true);
        GridTabela->setFocus();
        return false;
    }
    if (m_modo == shell::ModoTela::Lista) {
        PImprime();
        PExecutaOpcao();
        return false;
    }
    GridTabela->setEnabled(true);
    BtOk->setEnabled(true);
    GridTabela->setFocus();
    GridTabela->setCurrentCell(0, 1);
    return true;
}

void TFTabelaMedicao::gradeEnter()
{
    if (!BtOk->isEnabled())
        return; // consultation: the volumes are only shown
    leVolumes();
    const int linha = std::max(0, GridTabela->currentRow());
    const auto mov = m_editor.enter(linha);
    mostraGrade(mov.linha);
    if (!shell::mostraRecusa(this, mov))
        GridTabela->setCurrentCell(mov.linha, 1);
}

void TFTabelaMedicao::gradeInsert()
{
    if (!BtOk->isEnabled())
        return;
    leVolumes();
    const auto mov = m_editor.insere();
    mostraGrade(mov.linha);
    shell::mostraRecusa(this, mov);
}

void TFTabelaMedicao::gradeDelete()
{
    if (!BtOk->isEnabled() || !m_editor.podeExcluir())
        return;
    if (!shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Deseja excluir este item?")))
        return;
    leVolumes();
    const int linha = std::max(0, GridTabela->currentRow());
    m_editor.exclui(linha);
    mostraGrade(linha);
}

void TFTabelaMedicao::BtOkClick()
{
    if (!BtOk->isEnabled())
        return;
    leVolumes();
    int linhaFalha = -1;
    std::vector<AlturaTabela> alturas;
    try {
        alturas = m_editor.paraGravar(&linhaFalha);
    } catch (const shell::ErroNegocio &e) {
        mostraGrade(linhaFalha);
        informa(e.texto());
        GridTabela->setFocus();
        return;
    }
    mostraGrade();
    if (!shell::mostraRecusa(this, FConfereDimensoes(dimensoes())))
        return;
    try {
        PGravaTabelaMedicao(m_cx, dimensoes(), alturas);
    } catch (const std::exception &e) {
        // Nothing was written: the stored table and the grid stay as they were.
        mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
        return;
    }
    PExecutaOpcao();
}

void TFTabelaMedicao::BtCancelarClick()
{
    mostraPesquisa(false);
    m_mostrada = false;
    LbStatus->clear();
    PHabilitaBtn(true);
    PHabilitaCampos(false);
    m_modo = shell::ModoTela::Nenhum;
    PLimpaCampos();
    if (BtIncluir->isEnabled())
        BtIncluir->setFocus();
    else
        BtConsultar->setFocus();
}

void TFTabelaMedicao::BtPesquisarClick()
{
    if (!BtPesquisar->isEnabled())
        return;
    m_lista = FListaTabelasMedicao(m_cx);
    if (m_lista.empty()) {
        informa(QStringLiteral("Não há tabelas cadastradas!"));
        return;
    }
    GridPesq->setRowCount(int(m_lista.size()));
    for (std::size_t i = 0; i < m_lista.size(); ++i) {
        const DimensoesTabela &d = m_lista[i];
        const QStringList textos{d.capacidade.texto(0, QLatin1Char(',')), texto3(d.diametro),
                                 texto3(d.comprimento)};
        for (int c = 0; c < 3; ++c)
            GridPesq->setItem(int(i), c, new QTableWidgetItem(textos[c]));
    }
    LbStatus->setText(QStringLiteral(" Pesquisa"));
    PHabilitaCampos(false);
    PHabilitaBtn(false);
    BtOk->setEnabled(false);
    m_mostrada = false;
    mostraPesquisa(true);
    GridPesq->setFocus();
    GridPesq->setCurrentCell(0, 0);
}

void TFTabelaMedicao::PCarregaLinhaPesquisa(int linha)
{
    if (linha < 0 || std::size_t(linha) >= m_lista.size())
        return;
    m_linhaLista = linha;
    const DimensoesTabela &d = m_lista[std::size_t(linha)];
    Capacidade->defineValor(d.capacidade);
    Diametro->defineValor(d.diametro);
    Comprimento->defineValor(d.comprimento);
    PMostraDados();
    m_mostrada = true;
    m_modo = shell::ModoTela::Nenhum;
    mostraPesquisa(false);
    LbStatus->clear();
    GridPesq->setCurrentCell(linha, 0);
    BtAnt->setEnabled(true);
    BtProx->setEnabled(true);
    BtCancelar->setEnabled(true);
    habilita(BtAlterar, true);
    habilita(BtExcluir, true);
    habilita(BtImprimir, true);
    BtProx->setFocus();
}

void TFTabelaMedicao::BtAntClick()
{
    if (!m_lista.empty())
        PCarregaLinhaPesquisa(m_linhaLista <= 0 ? int(m_lista.size()) - 1 : m_linhaLista - 1);
}

void TFTabelaMedicao::BtProxClick()
{
    if (!m_lista.empty())
        PCarregaLinhaPesquisa(m_linhaLista + 1 >= int(m_lista.size()) ? 0 : m_linhaLista + 1);
}

void TFTabelaMedicao::PImprime()
{
    std::vector<AlturaTabela> alturas;
    for (int i = 0; i < m_editor.quantidade(); ++i)
        if (!m_editor.linha(i).altura.isEmpty())
            alturas.push_back({m_editor.linha(i).altura, FVolumeDigitado(m_editor.linha(i).volume)});
    shell::PedidoLista p = shell::FPedidoListaAtual(shell::sessaoAtual());
    PMontaImpressaoTabela(p, Capacidade->text(), Diametro->text(), Comprimento->text(), alturas);
    try {
        impressao::FExecutaRelatorioTexto(
            QStringLiteral("FTabelaMedicao"),
            [&](impressao::TPrintFast &pf) { impressao::PPreparaListaCadastro(pf, p); },
            [&](impressao::TPrintFast &pf) { impressao::PEscreveListaCadastro(pf, p); });
    } catch (const std::exception &e) {
        mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    }
}

bool TFTabelaMedicao::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (PPesq->isVisible()) {
        PCarregaLinhaPesquisa(GridPesq->currentRow());
        return true;
    }
    if (foco && (foco == GridTabela || GridTabela->isAncestorOf(foco)))
        return false; // the grid's own Enter
    bool segue = true;
    if (foco == Capacidade)
        segue = CapacidadeExit2();
    else if (foco == Diametro)
        segue = DiametroExit2();
    else if (foco == Comprimento) {
        ComprimentoExit2();
        return true;
    }
    if (!segue || QApplication::focusWidget() != foco)
        return true;
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFTabelaMedicao::FTeclaEsc(int &tecla)
{
    if (m_modo != shell::ModoTela::Nenhum || m_mostrada || PPesq->isVisible()) {
        BtCancelarClick();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEsc(tecla);
}

bool TFTabelaMedicao::FTeclaSetaAcima(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (PPesq->isVisible() || (foco && (foco == GridTabela || GridTabela->isAncestorOf(foco))))
        return false;
    return shell::TFrmChildBasico::FTeclaSetaAcima(tecla);
}

} // namespace posto
