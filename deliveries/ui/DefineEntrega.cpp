#include "DefineEntrega.h"

#include "deliveries/Entregas.h"
#include "deliveries/ui/ConfDataEntrega.h"
#include "deliveries/ui/ConfEntregaRota.h"
#include "deliveries/ui/ObservacaoCompra.h"
#include "deliveries/ui/SelecionaFilial.h"
#include "deliveries/ui/SenhaGerais.h"
#include "products/Produto.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace entregas {

namespace {

QLineEdit *somenteLeitura(QWidget *pai, const char *nome, int largura)
{
    auto *c = new QLineEdit(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    if (largura > 0)
        c->setFixedWidth(largura);
    return c;
}

QPushButton *botao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

// The planned date is typed over a fixed "dd/mm/yyyy"; Enter in either editor is the screen's.
class EditorCelula : public QStyledItemDelegate
{
public:
    EditorCelula(QObject *tela, QObject *pai) : QStyledItemDelegate(pai), m_tela(tela) {}
    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &opcao,
                          const QModelIndex &indice) const override
    {
        auto *ed = new QLineEdit(pai);
        if (indice.column() == EstadoDefineEntrega::ColData)
            ed->setInputMask(QStringLiteral("99/99/9999; "));
        else
            ed->setMaxLength(250);
        ed->installEventFilter(m_tela);
        Q_UNUSED(opcao);
        return ed;
    }

    void setEditorData(QWidget *editor, const QModelIndex &indice) const override
    {
        QStyledItemDelegate::setEditorData(editor, indice);
        // A key that opens the date types over it from its first place.
        if (indice.column() == EstadoDefineEntrega::ColData)
            static_cast<QLineEdit *>(editor)->setCursorPosition(0);
    }

private:
    QObject *m_tela;
};

} // namespace

TFDefineEntrega::TFDefineEntrega(db::Conexao &conexao, TDefineEntrega &plano, QWidget *pai)
    : QDialog(pai), m_conexao(conexao), m_plano(plano)
{
    setWindowTitle(QStringLiteral("Define Entregas"));
    auto *raiz = new QVBoxLayout(this);
    auto *cabecalho = new QGridLayout;
    CmpDocumento = somenteLeitura(this, "CmpDocumento", 100);
    CmpCodCliente = somenteLeitura(this, "CmpCodCliente", 90);
    CmpNomeCli = somenteLeitura(this, "CmpNomeCli", 0);
    CmpCodRota = somenteLeitura(this, "CmpCodRota", 70);
    CmpRota = somenteLeitura(this, "CmpRota", 0);
    cabecalho->addWidget(new QLabel(QStringLiteral("Documento"), this), 0, 0);
    cabecalho->addWidget(CmpDocumento, 0, 1);
    cabecalho->addWidget(new QLabel(QStringLiteral("Cliente"), this), 0, 2);
    cabecalho->addWidget(CmpCodCliente, 0, 3);
    cabecalho->addWidget(CmpNomeCli, 0, 4);
    cabecalho->addWidget(new QLabel(QStringLiteral("Rota"), this), 1, 2);
    cabecalho->addWidget(CmpCodRota, 1, 3);
    cabecalho->addWidget(CmpRota, 1, 4);
    cabecalho->setColumnStretch(4, 1);
    raiz->addLayout(cabecalho);

    StringGridItens = new QTableWidget(0, 9, this);
    StringGridItens->setObjectName(QStringLiteral("StringGridItens"));
    StringGridItens->setHorizontalHeaderLabels(
        {QStringLiteral("Produto"), QStringLiteral("Descrição"), QStringLiteral("Qtde"),
         QStringLiteral("Tipo"), QStringLiteral("Dt.Prevista"), QStringLiteral("Observação"),
         QStringLiteral("Filial"), QStringLiteral("Status"), QStringLiteral("TipoOrigem")});
    QFont negrito = StringGridItens->horizontalHeader()->font();
    negrito.setBold(true);
    StringGridItens->horizontalHeader()->setFont(negrito);
    StringGridItens->verticalHeader()->hide();
    StringGridItens->setColumnHidden(EstadoDefineEntrega::ColTipoOrigem, true);
    const int larguras[] = {70, 300, 80, 45, 95, 220, 50, 200};
    for (int i = 0; i < 8; ++i)
        StringGridItens->setColumnWidth(i, larguras[i]);
    StringGridItens->horizontalHeader()->setStretchLastSection(true);
    StringGridItens->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGridItens->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                     QAbstractItemView::AnyKeyPressed);
    StringGridItens->installEventFilter(this);
    StringGridItens->setItemDelegate(new EditorCelula(this, StringGridItens));
    raiz->addWidget(StringGridItens, 1);

    auto *legenda = new QLabel(QStringLiteral("R = Retirada    E = Entrega    L = Loja    C = Compra"), this);
    raiz->addWidget(legenda);
    auto *botoes = new QHBoxLayout;
    Bt_Reagrupa = botao(this, "Bt_Reagrupa", QStringLiteral("&Reagrupar Entrega"));
    BtnRedistribui = botao(this, "BtnRedistribui", QStringLiteral("Redistribui &Entrega"));
    BtnEndEntrega = botao(this, "BtnEndEntrega", QStringLiteral("En&dereço Entrega"));
    BitBtn1 = botao(this, "BitBtn1", QStringLiteral("Ca&ncela"));
    BT_Finaliza = botao(this, "BT_Finaliza", QStringLiteral("&Confirma"));
    for (auto *b : {Bt_Reagrupa, BtnRedistribui, BtnEndEntrega})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BT_Finaliza);
    raiz->addLayout(botoes);
    BarraStatus = new QStatusBar(this);
    BarraStatus->setSizeGripEnabled(false);
    raiz->addWidget(BarraStatus);

    connect(Bt_Reagrupa, &QPushButton::clicked, this, [this] { reagrupa(); });
    connect(BtnRedistribui, &QPushButton::clicked, this, [this] { redistribui(); });
    connect(BtnEndEntrega, &QPushButton::clicked, this, [this] { endereco(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { cancela(); });
    connect(BT_Finaliza, &QPushButton::clicked, this, [this] { confirma(); });
    connect(StringGridItens, &QTableWidget::cellChanged, this, [this](int l, int c) { leCelula(l, c); });
    connect(StringGridItens, &QTableWidget::cellDoubleClicked, this, [this](int l, int c) {
        if (c == EstadoDefineEntrega::ColTipo &&
            StringGridItens->editTriggers() != QAbstractItemView::NoEditTriggers)
            alternaTipo(l);
    });

    m_estado.descricaoStatus = [this](const QString &s) { return FDescricaoStatus(m_conexao, s); };
    const QString unidadeCaminhao = PUnidadeCaminhao(conexao);
    m_estado.ehCaminhao = [this, unidadeCaminhao](const QString &cod) {
        if (unidadeCaminhao.isEmpty())
            return false;
        const auto p = produtos::FLeProduto(m_conexao, cod);
        return p && p->unidadeSaida.trimmed() == unidadeCaminhao;
    };
    m_estado.eventoPedeSenha = [this](int e) { return FEventoPedeSenha(m_conexao, e); };
    dialogos.redistribui =
        [this](const LinhaDefine &l, const QString &documento,
               const QString &cliente) -> std::optional<std::vector<EstadoDefineEntrega::LinhaSplit>> {
        TFConfDataEntrega d(m_conexao, this);
        d.hoje = hoje;
        const auto r = d.FRedistribui(documento, cliente, l.CodProd, l.Descricao, l.Quantidade,
                                      QDate::fromString(l.Data, QStringLiteral("dd/MM/yyyy")), l.Tipo,
                                      l.Filial, l.DescStatus);
        if (!r)
            return std::nullopt;
        std::vector<EstadoDefineEntrega::LinhaSplit> linhas;
        for (const auto &x : *r)
            linhas.push_back({x.Quantidade, x.Data, x.Observacao});
        return linhas;
    };
    dialogos.endereco = [this](QStringList &dados) {
        TFConfEntregaRota d(m_conexao, this);
        return d.FEditaEndereco(dados);
    };
    dialogos.filial = [this]() -> std::optional<QString> {
        TFSelecionaFilial d(m_conexao, this);
        QString codigo;
        const QString escolhida = d.PSelecionaFilial(codigo);
        return escolhida.isEmpty() ? std::nullopt : std::optional<QString>(escolhida);
    };
    dialogos.observacao = [this](QString &observacao) {
        TFObservacaoCompra d(this);
        d.MemObs->setPlainText(observacao);
        if (!d.FEditaObservacao())
            return false;
        observacao = d.MemObs->toPlainText();
        return true;
    };
    dialogos.liberacao = [this](std::array<QString, 26> &eventos) {
        return FSolicitaLiberacaoEventos(m_conexao, eventos, QStringLiteral("Usuário"), 0, this);
    };

    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles().livre(StringGridItens).esc([this] { esc(); });
    resize(1100, 560);
}

void TFDefineEntrega::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    FormShow();
}

void TFDefineEntrega::FormShow()
{
    m_estado.mascaraQuantidade = m_plano.mascaraQuantidade;
    m_estado.PMostraGrade(m_plano.PlanoEntrega);
    CmpDocumento->setText(m_plano.documento);
    CmpCodCliente->setText(m_plano.codCliente);
    CmpNomeCli->setText(m_plano.nomeCliente);
    CmpCodRota->setText(m_plano.codRota);
    CmpRota->setText(m_plano.nomeRota);
    const bool consulta =
        m_plano.modoPedido == QLatin1String("C") || m_plano.modoPedido == QLatin1String("P");
    for (auto *b : {Bt_Reagrupa, BtnRedistribui, BtnEndEntrega, BT_Finaliza})
        b->setEnabled(!consulta);
    StringGridItens->setEditTriggers(consulta ? QAbstractItemView::NoEditTriggers
                                              : QAbstractItemView::DoubleClicked |
                                                    QAbstractItemView::EditKeyPressed |
                                                    QAbstractItemView::AnyKeyPressed);
    mostraLinhas();
    vaiPara(0, EstadoDefineEntrega::ColTipo);
    StringGridItens->setFocus();
}

void TFDefineEntrega::mostraLinhas()
{
    m_mostrando = true;
    const auto &linhas = m_estado.linhas;
    StringGridItens->setRowCount(int(linhas.size()));
    const bool editavel = StringGridItens->editTriggers() != QAbstractItemView::NoEditTriggers;
    for (int i = 0; i < int(linhas.size()); ++i) {
        const auto &l = linhas[std::size_t(i)];
        const QString textos[] = {
            l.CodProd, l.Descricao,  shell::formataMascara(m_plano.mascaraQuantidade, l.Quantidade),
            l.Tipo,    l.Data,       l.Observacao,
            l.Filial,  l.DescStatus, l.TipoOrigem};
        const QColor cor = l.Status.isEmpty() ? QColor() : FCorDoTexto(FCorStatus(m_conexao, l.Status));
        for (int c = 0; c < 9; ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (editavel && (c == EstadoDefineEntrega::ColData || c == EstadoDefineEntrega::ColObservacao))
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            if (c == EstadoDefineEntrega::ColQtde)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == EstadoDefineEntrega::ColTipo) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
                item->setTextAlignment(Qt::AlignCenter);
            }
            if (cor.isValid()) {
                item->setBackground(cor);
                item->setForeground(Qt::black);
            }
            StringGridItens->setItem(i, c, item);
        }
    }
    m_mostrando = false;
}

void TFDefineEntrega::leCelula(int linha, int coluna)
{
    if (m_mostrando || linha < 0 || linha >= int(m_estado.linhas.size()))
        return;
    auto &l = m_estado.linhas[std::size_t(linha)];
    const QString texto = StringGridItens->item(linha, coluna)->text();
    if (coluna == EstadoDefineEntrega::ColData)
        l.Data = texto;
    else if (coluna == EstadoDefineEntrega::ColObservacao)
        l.Observacao = texto.toUpper().left(250);
}

void TFDefineEntrega::vaiPara(int linha, int coluna)
{
    if (linha >= 0 && linha < StringGridItens->rowCount())
        StringGridItens->setCurrentCell(linha, coluna);
}

void TFDefineEntrega::mostra(const RecusaDefine &r)
{
    shell::mostraMensagem(r.tipo, r.titulo, r.texto);
    if (r.linha >= 0)
        vaiPara(r.linha, r.coluna);
    StringGridItens->setFocus();
}

void TFDefineEntrega::mudaTipo(int linha, const QString &tipo)
{
    if (!m_estado.FDefineTipo(linha, tipo))
        return;
    std::optional<QString> escolha = QString();
    if (tipo == QLatin1String("C")) {
        QString obs = m_plano.obsCompra;
        if (dialogos.observacao && dialogos.observacao(obs))
            m_plano.obsCompra = obs;
        else
            escolha.reset();
    } else if (tipo == QLatin1String("L")) {
        escolha = dialogos.filial ? dialogos.filial() : std::nullopt;
    }
    m_estado.PAplicaTipoEntrega(linha, escolha);
    mostraLinhas();
    vaiPara(linha, EstadoDefineEntrega::ColTipo);
    StringGridItens->setFocus();
}

void TFDefineEntrega::alternaTipo(int linha)
{
    if (auto r = m_estado.FAlternaTipo(linha, hoje)) {
        mostra(*r);
        return;
    }
    mostraLinhas();
    vaiPara(linha, EstadoDefineEntrega::ColTipo);
}

bool TFDefineEntrega::enterNaGrade()
{
    const int linha = StringGridItens->currentRow(), coluna = StringGridItens->currentColumn();
    if (linha < 0)
        return true;
    if (coluna == EstadoDefineEntrega::ColData) {
        const auto r = m_estado.FValidaDataPrevista(linha, hoje, shell::sessaoAtual().AnoBase);
        // A suspicious year's warning comes while the cell still shows what was typed.
        if (r)
            shell::mostraAvisos(r->avisos);
        mostraLinhas();
        if (r) {
            mostra(*r);
            vaiPara(linha, coluna);
            return true;
        }
    }
    if (coluna < EstadoDefineEntrega::ColStatus)
        vaiPara(linha, coluna + 1);
    else if (linha + 1 < StringGridItens->rowCount())
        vaiPara(linha + 1, EstadoDefineEntrega::ColTipo);
    else
        BT_Finaliza->setFocus();
    return true;
}

void TFDefineEntrega::tabNaGrade()
{
    const int linha = StringGridItens->currentRow();
    if (StringGridItens->currentColumn() == EstadoDefineEntrega::ColData && linha >= 0) {
        auto &l = m_estado.linhas[std::size_t(linha)];
        QString s = l.Data;
        if (s.remove(QLatin1Char('/')).trimmed().isEmpty()) {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção.!"),
                                  shell::kMsgDataInvalida);
            l.Data = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
            mostraLinhas();
            return;
        }
    }
    BT_Finaliza->setFocus();
}

bool TFDefineEntrega::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *editor = qobject_cast<QLineEdit *>(objeto);
    if (editor && editor->parentWidget() == StringGridItens->viewport() &&
        evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // What was typed goes to the line before the Enter of the grid checks it.
            const int linha = StringGridItens->currentRow(), coluna = StringGridItens->currentColumn();
            if (auto *item = StringGridItens->item(linha, coluna))
                item->setText(coluna == EstadoDefineEntrega::ColObservacao ? editor->text().toUpper()
                                                                           : editor->text());
            StringGridItens->setFocus();
            return enterNaGrade();
        }
    }
    if (objeto == StringGridItens && evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        const int coluna = StringGridItens->currentColumn();
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            return enterNaGrade();
        if (k->key() == Qt::Key_Tab) {
            tabNaGrade();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            esc();
            return true;
        }
        const QString texto = k->text().toUpper();
        if (!texto.isEmpty() && texto.at(0).isPrint() &&
            !(k->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
            const bool editavel = StringGridItens->editTriggers() != QAbstractItemView::NoEditTriggers;
            if (coluna == EstadoDefineEntrega::ColTipo) {
                if (editavel && QStringLiteral("CELR").contains(texto.at(0)))
                    mudaTipo(StringGridItens->currentRow(), texto.left(1));
                return true;
            }
            if (coluna != EstadoDefineEntrega::ColData && coluna != EstadoDefineEntrega::ColObservacao) {
                // Only the date and the observation are typed in; anything else goes back to the type.
                vaiPara(StringGridItens->currentRow(), EstadoDefineEntrega::ColTipo);
                return true;
            }
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFDefineEntrega::esc()
{
    if (m_estado.modoEdicao == QLatin1String("I")) {
        if (!shell::confirma(QStringLiteral("Atenção"), QStringLiteral("Deseja Cancelar as Alterações?")))
            return;
        m_estado.modoEdicao.clear();
    }
    reject();
}

void TFDefineEntrega::reagrupa()
{
    const int linha = StringGridItens->currentRow();
    if (linha < 0)
        return;
    // The lines of the product above the current one go, so the sum stands that many lines higher.
    int acima = 0;
    for (int i = 0; i < linha; ++i)
        acima += m_estado.linhas[std::size_t(i)].CodProd == m_estado.linhas[std::size_t(linha)].CodProd;
    if (auto r = m_estado.FReagrupa(linha)) {
        mostra(*r);
        return;
    }
    mostraLinhas();
    vaiPara(linha - acima, EstadoDefineEntrega::ColTipo);
    StringGridItens->setFocus();
}

void TFDefineEntrega::redistribui()
{
    const int linha = StringGridItens->currentRow();
    if (auto r = m_estado.FPodeRedistribuir(linha, m_plano.documento)) {
        mostra(*r);
        return;
    }
    if (!dialogos.redistribui)
        return;
    const auto novas =
        dialogos.redistribui(m_estado.linhas[std::size_t(linha)], m_plano.documento, m_plano.nomeCliente);
    if (!novas || novas->empty())
        return;
    m_estado.PAplicaRedistribuicao(linha, *novas);
    mostraLinhas();
    vaiPara(linha, EstadoDefineEntrega::ColTipo);
    StringGridItens->setFocus();
}

void TFDefineEntrega::endereco()
{
    if (!dialogos.endereco)
        return;
    QStringList dados{m_plano.endereco.Endereco, m_plano.endereco.Bairro, m_plano.endereco.Estado,
                      m_plano.endereco.Cep,      m_plano.codRota,         m_plano.endereco.CodCidade};
    if (!dialogos.endereco(dados) || dados.size() < 6)
        return;
    m_plano.endereco = {dados[0], dados[1], dados[5], dados[2], dados[3]};
    m_plano.codRota = dados[4];
    m_plano.nomeRota = TDefineEntrega::FNomeRota(m_conexao, dados[4]);
    CmpCodRota->setText(m_plano.codRota);
    CmpRota->setText(m_plano.nomeRota);
}

void TFDefineEntrega::cancela()
{
    m_plano.PlanoEntrega.clear();
    reject();
}

void TFDefineEntrega::confirma()
{
    if (auto r = m_estado.FConfereDatas(hoje, shell::sessaoAtual().AnoBase)) {
        shell::mostraAvisos(r->avisos);
        mostraLinhas();
        mostra(*r);
        return;
    }
    if (m_estado.precisaLiberacao() && !(dialogos.liberacao && dialogos.liberacao(m_estado.liberacoes)))
        return;
    std::vector<LinhaPlano> plano;
    std::vector<LogPlano> log;
    if (auto r = m_estado.FConfirma(hoje, m_plano.documento, QTime::currentTime(), plano, log)) {
        mostraLinhas();
        mostra(*r);
        return;
    }
    m_plano.PlanoEntrega = std::move(plano);
    m_plano.LogEntrega.insert(m_plano.LogEntrega.end(), log.begin(), log.end());
    accept();
}

} // namespace entregas
