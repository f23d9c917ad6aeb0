#include "ConfiguracaoNFe.h"

#include "nfe/comum/ExecutaAssinador.h"
#include "nfe/comum/SenhaCertificado.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace nfe {

namespace {

using shell::EstadoCadastro;
using shell::ModoTela;

const QString kTitulo = QStringLiteral("Configuração da NF-e");

std::optional<QString> escolhaNaJanela(QWidget *pai, const QStringList &arquivos, const QString &atual)
{
    QDialog d(pai);
    d.setWindowTitle(QStringLiteral("Certificados da pasta"));
    auto *l = new QVBoxLayout(&d);
    l->addWidget(
        new QLabel(QStringLiteral("Escolha o certificado A1 da filial (Enter escolhe, Esc cancela):"), &d));
    auto *lista = new QListWidget(&d);
    lista->setObjectName(QStringLiteral("ListaCertificados"));
    lista->addItems(arquivos);
    const int i = int(arquivos.indexOf(atual));
    lista->setCurrentRow(i >= 0 ? i : 0);
    l->addWidget(lista);
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Ok"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancelar"));
    l->addWidget(botoes);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(lista, &QListWidget::itemActivated, &d, &QDialog::accept);
    lista->setFocus();
    d.resize(480, 300);
    if (d.exec() != QDialog::Accepted || !lista->currentItem())
        return std::nullopt;
    return lista->currentItem()->text();
}

} // namespace

QWidget *GradeEnderecosNFe::editorAberto() const
{
    QWidget *e = QApplication::focusWidget() ? QApplication::focusWidget() : window()->focusWidget();
    return e && viewport()->isAncestorOf(e) ? e : indexWidget(currentIndex());
}

void GradeEnderecosNFe::confirmaEdicao()
{
    if (!editando())
        return;
    if (QWidget *e = editorAberto()) {
        commitData(e);
        closeEditor(e, QAbstractItemDelegate::NoHint);
    }
}

bool GradeEnderecosNFe::edit(const QModelIndex &indice, EditTrigger gatilho, QEvent *evento)
{
    if (gatilho == QAbstractItemView::AnyKeyPressed && evento && evento->type() == QEvent::KeyPress &&
        (static_cast<QKeyEvent *>(evento)->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        evento->ignore();
        return false;
    }
    return QTableWidget::edit(indice, gatilho, evento);
}

void GradeEnderecosNFe::desfazEdicao()
{
    if (!editando())
        return;
    if (QWidget *e = editorAberto())
        closeEditor(e, QAbstractItemDelegate::RevertModelCache);
}

TFConfiguracaoNFe::EscolhaCertificado &TFConfiguracaoNFe::escolhaCertificado()
{
    static EscolhaCertificado e = escolhaNaJanela;
    return e;
}

TFConfiguracaoNFe::TFConfiguracaoNFe(db::Conexao &conexao, QString pastaCertificados, QWidget *parent)
    : shell::TFrmCadastroBasico(&descricaoConfiguracaoNFe(), parent), m_cx(conexao),
      m_pasta(pastaCertificados.isEmpty() ? FPastaCertificadosNFe() : std::move(pastaCertificados))
{
    defineConexao(&conexao);
    NomeCertificado = qobject_cast<QLineEdit *>(editor(QStringLiteral("NOMECERTIFICADO")));
    ProxyURL = qobject_cast<QLineEdit *>(editor(QStringLiteral("PROXYURL")));
    ProxyUsuario = qobject_cast<QLineEdit *>(editor(QStringLiteral("PROXYUSUARIO")));

    auto *painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("PainelEnderecos"));
    auto *l = new QVBoxLayout(painel);
    l->setContentsMargins(0, 0, 0, 0);
    LbSenhaGravada =
        new QLabel(QStringLiteral("O texto do certificado desta filial guardava uma senha do proxy: "
                                  "ela não é mostrada e sai dele ao gravar (a senha é pedida "
                                  "quando a NF-e precisar)."),
                   painel);
    LbSenhaGravada->setObjectName(QStringLiteral("LbSenhaGravada"));
    LbSenhaGravada->setWordWrap(true);
    LbSenhaGravada->hide();
    l->addWidget(LbSenhaGravada);
    LbEnderecos = new QLabel(painel);
    LbEnderecos->setObjectName(QStringLiteral("LbEnderecos"));
    LbEnderecos->setWordWrap(true);
    l->addWidget(LbEnderecos);
    GridEnderecos = new GradeEnderecosNFe(0, 4, painel);
    GridEnderecos->setObjectName(QStringLiteral("GridEnderecos"));
    GridEnderecos->setHorizontalHeaderLabels({QStringLiteral("Serviço"), QStringLiteral("Ambiente"),
                                              QStringLiteral("Emissão"),
                                              QStringLiteral("Endereço do WebService")});
    GridEnderecos->horizontalHeader()->setSectionResizeMode(ColunaUrl, QHeaderView::Stretch);
    GridEnderecos->verticalHeader()->hide();
    GridEnderecos->setSelectionMode(QAbstractItemView::SingleSelection);
    GridEnderecos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridEnderecos->setTabKeyNavigation(false);
    // One line a row: a long address is read whole in its editor, and more rows fit.
    GridEnderecos->setWordWrap(false);
    GridEnderecos->setMinimumHeight(340);
    GridEnderecos->setMinimumWidth(1000); // the longest address shown whole
    l->addWidget(GridEnderecos, 1);
    auto *dica =
        new QLabel(QStringLiteral("Nos endereços: Enter corrige o endereço da linha, Enter de novo o "
                                  "confirma e desce; Esc desfaz a linha; Alt+O grava tudo."),
                   painel);
    dica->setObjectName(QStringLiteral("LbDicaEnderecos"));
    l->addWidget(dica);
    definePainel(painel, Qt::Vertical);
    setTabOrder(ProxyUsuario, GridEnderecos);
    setTabOrder(GridEnderecos, botao(shell::Botao::Ok));

    ligaBotao(QStringLiteral("BtCertificados"), [this] { BtCertificadosClick(); });
    setWindowTitle(kTitulo);
}

QString TFConfiguracaoNFe::chaveNaTela() const
{
    const QString chave = db::paraTexto(registroNaTela()[QStringLiteral("CODEMPRESA")]).trimmed();
    return chave.isEmpty() ? chave : shell::FZeroEsquerda(chave, 2);
}

bool TFConfiguracaoNFe::FLocalizaChave()
{
    m_codEmpresa = chaveNaTela();
    m_lido = FCertificadoNFe(m_cx, m_codEmpresa);
    return m_lido.has_value();
}

void TFConfiguracaoNFe::carregaEnderecos(const QString &codEmpresa)
{
    m_codEmpresaEnderecos = codEmpresa;
    const QString uf = FEstadoFilialNFe(m_cx, codEmpresa);
    m_enderecos = uf.isEmpty() ? std::vector<EnderecoNFe>{} : FEnderecosNFe(m_cx, uf);
    LbEnderecos->setText(
        uf.isEmpty()
            ? QStringLiteral("A filial %1 não tem cidade com estado: os endereços dos WebServices são os do "
                             "estado da filial (Cadastros > Filiais, Código da Cidade).")
                  .arg(codEmpresa)
            : QStringLiteral("Endereços dos WebServices de %1 (valem para todas as filiais de %1):").arg(uf));
    GridEnderecos->setRowCount(int(m_enderecos.size()));
    for (std::size_t i = 0; i < m_enderecos.size(); ++i) {
        const EnderecoNFe &e = m_enderecos[i];
        const QString textos[] = {e.servico, FLegendaAmbienteNFe(e.tipoAmbiente),
                                  FLegendaEmissaoNFe(e.tipoEmissao), e.url};
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            if (c != ColunaUrl)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            GridEnderecos->setItem(int(i), c, item);
        }
    }
    GridEnderecos->resizeColumnsToContents();
    GridEnderecos->horizontalHeader()->setSectionResizeMode(ColunaUrl, QHeaderView::Stretch);
    if (!m_enderecos.empty())
        GridEnderecos->setCurrentCell(0, ColunaUrl);
}

void TFConfiguracaoNFe::PMostraDados()
{
    if (maquina().estado() == EstadoCadastro::PesquisaGrade) {
        const int linha = GridPesq()->currentRow();
        const QTableWidgetItem *item = linha >= 0 ? GridPesq()->item(linha, 0) : nullptr;
        if (!item)
            return;
        m_codEmpresa = item->text().trimmed();
        m_lido = FCertificadoNFe(m_cx, m_codEmpresa);
        if (auto *chave = qobject_cast<QLineEdit *>(CampoChave()))
            chave->setText(m_codEmpresa);
        else
            CampoChave()->setProperty("valor", m_codEmpresa);
    }
    if (!m_lido)
        return;
    NomeCertificado->setText(m_lido->nomeCertificado);
    ProxyURL->setText(m_lido->proxyUrl);
    ProxyUsuario->setText(m_lido->proxyUsuario);
    LbSenhaGravada->setVisible(m_lido->senhaProxyGravada);
    carregaEnderecos(m_codEmpresa);
}

void TFConfiguracaoNFe::PFocaCampoSeguinte()
{
    // A new branch's record: its state's addresses below the fields as they stand.
    if (Modo() == ModoTela::Inclusao && m_codEmpresaEnderecos != chaveNaTela()) {
        m_codEmpresa = chaveNaTela();
        m_lido.reset();
        carregaEnderecos(m_codEmpresa);
    }
    shell::TFrmCadastroBasico::PFocaCampoSeguinte();
}

CertificadoNFe TFConfiguracaoNFe::certificadoNaTela() const
{
    CertificadoNFe c = m_lido.value_or(CertificadoNFe{});
    c.nomeCertificado = NomeCertificado->text().trimmed();
    c.proxyUrl = ProxyURL->text().trimmed();
    c.proxyUsuario = ProxyUsuario->text().trimmed();
    return c;
}

std::vector<EnderecoNFe> TFConfiguracaoNFe::enderecosAlterados() const
{
    std::vector<EnderecoNFe> alterados;
    for (std::size_t i = 0; i < m_enderecos.size(); ++i) {
        const QTableWidgetItem *item = GridEnderecos->item(int(i), ColunaUrl);
        const QString url = item ? item->text().trimmed() : QString();
        if (url == m_enderecos[i].url)
            continue;
        EnderecoNFe e = m_enderecos[i];
        e.url = url;
        alterados.push_back(e);
    }
    return alterados;
}

bool TFConfiguracaoNFe::FValidaDados()
{
    GridEnderecos->confirmaEdicao();
    if (!shell::TFrmCadastroBasico::FValidaDados())
        return false;
    const std::vector<EnderecoNFe> alterados = enderecosAlterados();
    const RecusaConfiguracaoNFe r = FVerificaConfiguracaoNFe(certificadoNaTela(), alterados, m_pasta);
    if (r.aceita())
        return true;
    if (r.endereco < 0) {
        mostraRecusa(this, r);
        return false;
    }
    shell::mostraMensagem(shell::TipoMensagem::Aviso, kTitulo, r.texto);
    const EnderecoNFe &e = alterados[std::size_t(r.endereco)];
    for (std::size_t i = 0; i < m_enderecos.size(); ++i)
        if (m_enderecos[i].servico == e.servico && m_enderecos[i].tipoAmbiente == e.tipoAmbiente &&
            m_enderecos[i].tipoEmissao == e.tipoEmissao) {
            GridEnderecos->setFocus();
            GridEnderecos->setCurrentCell(int(i), ColunaUrl);
            GridEnderecos->editItem(GridEnderecos->item(int(i), ColunaUrl));
        }
    return false;
}

void TFConfiguracaoNFe::PGravaDados()
{
    const QString codEmpresa = Modo() == ModoTela::Inclusao ? chaveNaTela() : m_codEmpresa;
    const CertificadoNFe c = certificadoNaTela();
    const RecusaConfiguracaoNFe r = PGravaConfiguracaoNFe(m_cx, codEmpresa, c, enderecosAlterados(), m_pasta);
    if (r.recusada())
        throw shell::ErroNegocio(r.texto);
    // The passwords given this run were for the certificate and proxy before: asked again when used.
    if (m_lido && m_lido->nomeCertificado != c.nomeCertificado)
        PEsqueceSenhaCertificado(m_lido->nomeCertificado);
    PEsqueceSenhaProxy();
}

void TFConfiguracaoNFe::PExcluiRegistroAtual()
{
    const QString codEmpresa = m_codEmpresa.isEmpty() ? chaveNaTela() : m_codEmpresa;
    PExcluiCertificadoNFe(m_cx, codEmpresa);
    if (m_lido)
        PEsqueceSenhaCertificado(m_lido->nomeCertificado);
}

void TFConfiguracaoNFe::PLimpaCampos(QObject *componente)
{
    shell::TFrmCadastroBasico::PLimpaCampos(componente);
    if (componente != this)
        return;
    m_codEmpresa.clear();
    m_lido.reset();
    m_enderecos.clear();
    m_codEmpresaEnderecos.clear();
    GridEnderecos->setRowCount(0);
    LbEnderecos->clear();
    LbSenhaGravada->hide();
}

void TFConfiguracaoNFe::PHabilitaCampos(QObject *componente, bool habilita)
{
    shell::TFrmCadastroBasico::PHabilitaCampos(componente, habilita);
    if (componente != this)
        return;
    // Looked at in every mode, edited only while the fields are.
    m_editavel = habilita;
    GridEnderecos->setEnabled(true);
    GridEnderecos->setEditTriggers(habilita
                                       ? QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed
                                       : QAbstractItemView::NoEditTriggers);
}

void TFConfiguracaoNFe::PPreencheGradePesquisa()
{
    QTableWidget *g = GridPesq();
    g->clear();
    g->setColumnCount(4);
    g->setHorizontalHeaderLabels({QStringLiteral("Filial"), QStringLiteral("Nome da filial"),
                                  QStringLiteral("Certificado"), QStringLiteral("Proxy")});
    const auto lista = FCertificadosNFe(m_cx);
    g->setRowCount(int(lista.size()));
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const auto &[cod, c] = lista[i];
        auto *codigo = new QTableWidgetItem(cod);
        codigo->setData(Qt::UserRole, QStringList{cod, QString()});
        g->setItem(int(i), 0, codigo);
        g->setItem(int(i), 1,
                   new QTableWidgetItem(shell::nomePorCodigo(m_cx, shell::pesquisaFiliais(), cod).trimmed()));
        g->setItem(int(i), 2, new QTableWidgetItem(c.nomeCertificado));
        g->setItem(int(i), 3, new QTableWidgetItem(c.proxyUrl));
    }
    g->resizeColumnsToContents();
    if (!lista.empty())
        g->setCurrentCell(0, 0);
}

void TFConfiguracaoNFe::BtCertificadosClick()
{
    const QStringList arquivos = FCertificadosA1NFe(m_pasta);
    if (arquivos.isEmpty()) {
        mostraRecusa(this, FVerificaNomeCertificadoNFe(QStringLiteral("-"), m_pasta));
        return;
    }
    const std::optional<QString> escolhido =
        escolhaCertificado()(this, arquivos, NomeCertificado->text().trimmed());
    NomeCertificado->setFocus();
    if (!escolhido)
        return;
    NomeCertificado->setText(*escolhido);
    ProxyURL->setFocus();
}

bool TFConfiguracaoNFe::noGrid(QWidget *w) const
{
    return w && (w == GridEnderecos || GridEnderecos->isAncestorOf(w));
}

bool TFConfiguracaoNFe::FTeclaEnter(int &tecla)
{
    // Right after a dialog closes the window may not be active again yet: its own focus then.
    QWidget *foco = QApplication::focusWidget() ? QApplication::focusWidget() : window()->focusWidget();
    if (m_editavel && foco == NomeCertificado) {
        // Blank: the folder's files to choose from; typed: one of them, never a path.
        if (NomeCertificado->text().trimmed().isEmpty()) {
            BtCertificadosClick();
            return true;
        }
        if (const RecusaConfiguracaoNFe r = FVerificaNomeCertificadoNFe(NomeCertificado->text(), m_pasta);
            r) {
            mostraRecusa(this, r);
            return true;
        }
    } else if (m_editavel && foco == ProxyUsuario && GridEnderecos->rowCount() > 0) {
        GridEnderecos->setFocus();
        if (GridEnderecos->currentRow() < 0)
            GridEnderecos->setCurrentCell(0, ColunaUrl);
        return true;
    } else if (noGrid(foco)) {
        // The Enter that closed a cell's editor goes on to the grid: the same key, not a second one.
        if (m_enterNaCelula)
            return true;
        const int linha = GridEnderecos->currentRow();
        if (!m_editavel) {
            GridEnderecos->setCurrentCell(std::min(linha + 1, GridEnderecos->rowCount() - 1), ColunaUrl);
            return true;
        }
        if (!GridEnderecos->editando()) {
            if (QTableWidgetItem *item = GridEnderecos->item(std::max(linha, 0), ColunaUrl)) {
                GridEnderecos->setCurrentItem(item);
                GridEnderecos->editItem(item);
            }
            return true;
        }
        GridEnderecos->confirmaEdicao();
        m_enterNaCelula = true;
        QTimer::singleShot(0, this, [this] { m_enterNaCelula = false; });
        if (linha + 1 < GridEnderecos->rowCount()) {
            GridEnderecos->setCurrentCell(linha + 1, ColunaUrl);
            GridEnderecos->setFocus();
        } else {
            botao(shell::Botao::Ok)->setFocus();
        }
        return true;
    }
    return shell::TFrmCadastroBasico::FTeclaEnter(tecla);
}

bool TFConfiguracaoNFe::FTeclaEsc(int &tecla)
{
    // Esc in a cell puts its row's address back as it is stored, and touches nothing else.
    if (GridEnderecos->editando()) {
        GridEnderecos->desfazEdicao();
        const int linha = GridEnderecos->currentRow();
        if (linha >= 0 && std::size_t(linha) < m_enderecos.size())
            if (QTableWidgetItem *item = GridEnderecos->item(linha, ColunaUrl))
                item->setText(m_enderecos[std::size_t(linha)].url);
        GridEnderecos->setFocus();
        return true;
    }
    return shell::TFrmCadastroBasico::FTeclaEsc(tecla);
}

} // namespace nfe
