#include "shell/ui/FrmListaConsulta.h"

#include "shell/cadastro/Cadastro.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace shell {

namespace {

QString legendaComTecla(int tecla, const QString &legenda)
{
    return tecla > 0 ? QStringLiteral("F%1 %2").arg(tecla).arg(legenda) : legenda;
}

void celula(QTableWidget *g, int linha, int coluna, const QString &texto)
{
    auto *item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(texto);
    g->setItem(linha, coluna, item);
}

} // namespace

TFrmListaConsulta::TFrmListaConsulta(const DescricaoListaConsulta &descricao, db::Conexao &conexao,
                                     const QString &codEmpresa, QWidget *parent)
    : TFrmChildBasico(parent), m_descricao(descricao), m_conexao(conexao), m_codEmpresa(codEmpresa),
      m_opcoes(FOpcoesListaConsulta())
{
    Q_ASSERT_X(FVerificaListaConsulta(descricao).isEmpty(), "TFrmListaConsulta",
               qPrintable(FVerificaListaConsulta(descricao).join(u"; ")));
    setObjectName(descricao.nomeForm);
    setWindowTitle(descricao.titulo);
    defineConexao(&conexao);
    const int colunas = int(descricao.colunas.size());
    m_grade = new QTableWidget(0, colunas, this);
    m_grade->setObjectName(QStringLiteral("Grade"));
    QStringList titulos;
    for (const ColunaListaConsulta &c : descricao.colunas)
        titulos << c.titulo;
    m_grade->setHorizontalHeaderLabels(titulos);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->verticalHeader()->hide();
    m_grade->horizontalHeader()->setStretchLastSection(true);
    const QFontMetrics fm = m_grade->fontMetrics();
    for (int i = 0; i + 1 < colunas; ++i) {
        const ColunaListaConsulta &c = descricao.colunas[std::size_t(i)];
        m_grade->setColumnWidth(i, fm.horizontalAdvance(c.modelo.isEmpty() ? c.titulo : c.modelo) + 24);
    }
    m_situacao = new QLabel(this);
    m_situacao->setObjectName(QStringLiteral("LbSituacao"));
    m_situacao->setWordWrap(true);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(m_situacao, 1);
    for (const AcaoListaConsulta &a : descricao.acoes) {
        auto *b = new QPushButton(legendaComTecla(a.tecla, a.legenda), this);
        b->setObjectName(a.nome);
        botoes->addWidget(b);
        m_botoes[a.nome] = b;
        const QString nome = a.nome;
        connect(b, &QPushButton::clicked, this, [this, nome] { executa(nome); });
        if (a.tecla > 0)
            defineTeclaF(a.tecla, b);
    }
    if (descricao.teclaAtualizar > 0) {
        m_atualizar =
            new QPushButton(legendaComTecla(descricao.teclaAtualizar, descricao.legendaAtualizar), this);
        m_atualizar->setObjectName(QStringLiteral("BtAtualizar"));
        botoes->addWidget(m_atualizar);
        connect(m_atualizar, &QPushButton::clicked, this, [this] { PAtualiza(); });
        defineTeclaF(descricao.teclaAtualizar, m_atualizar);
    }
    if (m_opcoes.temBotao(Botao::Sair)) {
        m_sair = new QPushButton(QStringLiteral("&Sair"), this);
        m_sair->setObjectName(FNomeBotao(Botao::Sair));
        botoes->addWidget(m_sair);
        connect(m_sair, &QPushButton::clicked, this, [this] { fecha(); });
    }
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(m_grade, 1);
    raiz->addLayout(botoes);
    if (!descricao.acaoEnter.isEmpty())
        connect(m_grade, &QTableWidget::cellActivated, this, [this](int, int) {
            QPushButton *b = botaoAcao(m_descricao.acaoEnter);
            if (b && b->isEnabled())
                executa(m_descricao.acaoEnter);
        });
    resize(descricao.largura, descricao.altura);
    PAtualiza();
}

QPushButton *TFrmListaConsulta::botaoAcao(const QString &nome) const
{
    const auto b = m_botoes.find(nome);
    return b == m_botoes.end() ? nullptr : b->second;
}

void TFrmListaConsulta::ligaAcao(const QString &nome, std::function<void()> acao)
{
    m_acoes[nome] = std::move(acao);
}

void TFrmListaConsulta::executa(const QString &nome)
{
    const auto a = m_acoes.find(nome);
    if (a == m_acoes.end() || !a->second)
        return;
    // What an action lets escape is told, the list kept.
    try {
        a->second();
    } catch (const ErroNegocio &e) {
        mostraMensagem(TipoMensagem::Erro, m_descricao.titulo, e.texto());
    } catch (const std::exception &e) {
        mostraMensagem(TipoMensagem::Erro, m_descricao.titulo, QString::fromUtf8(e.what()));
    }
}

QString TFrmListaConsulta::chaveAtual() const
{
    const int linha = m_grade->currentRow();
    return linha >= 0 && linha < int(m_linhas.size()) ? m_linhas[std::size_t(linha)].chave : QString();
}

QString TFrmListaConsulta::textoAtual(int coluna) const
{
    const int linha = m_grade->currentRow();
    const QTableWidgetItem *item = linha >= 0 ? m_grade->item(linha, coluna) : nullptr;
    return item ? item->text() : QString();
}

void TFrmListaConsulta::anota(const QString &chave, int coluna, const QString &texto)
{
    m_notas[chave][coluna] = texto;
    for (int i = 0; i < int(m_linhas.size()); ++i)
        if (m_linhas[std::size_t(i)].chave == chave)
            celula(m_grade, i, coluna, texto);
}

void TFrmListaConsulta::PAtualiza()
{
    const QString atual = chaveAtual();
    try {
        m_linhas = FLinhasListaConsulta(m_conexao, m_descricao, m_codEmpresa);
    } catch (const std::exception &e) {
        m_linhas.clear();
        mostraLinhas();
        mostraMensagem(
            TipoMensagem::Erro, m_descricao.titulo,
            QStringLiteral("Não foi possível ler a lista.\rMotivo: %1").arg(QString::fromUtf8(e.what())));
        return;
    }
    // The notes of rows no longer listed go with them.
    std::map<QString, std::map<int, QString>> notas;
    for (const LinhaListaConsulta &l : m_linhas) {
        const auto n = m_notas.find(l.chave);
        if (n != m_notas.end())
            notas.insert(*n);
    }
    m_notas = std::move(notas);
    mostraLinhas();
    int linha = 0;
    for (int i = 0; i < int(m_linhas.size()); ++i)
        if (m_linhas[std::size_t(i)].chave == atual)
            linha = i;
    if (!m_linhas.empty()) {
        m_grade->selectRow(linha);
        m_grade->setFocus();
    }
}

void TFrmListaConsulta::PLeEstadoJanela()
{
    TFrmChildBasico::PLeEstadoJanela();
    const int ultima = m_grade->columnCount() - 1;
    if (ultima < 0)
        return;
    int colunas = m_grade->fontMetrics().horizontalAdvance(m_descricao.colunas.back().titulo) + 24;
    for (int i = 0; i < ultima; ++i)
        colunas += m_grade->columnWidth(i);
    const QMargins margens = layout()->contentsMargins();
    const int precisa = colunas + 2 * m_grade->frameWidth() +
                        m_grade->verticalScrollBar()->sizeHint().width() + margens.left() + margens.right();
    // The last column fills what is left from its title's width, whatever width was saved for it.
    m_grade->horizontalHeader()->setStretchLastSection(false);
    m_grade->setColumnWidth(ultima,
                            m_grade->fontMetrics().horizontalAdvance(m_descricao.colunas.back().titulo) + 24);
    m_grade->horizontalHeader()->setStretchLastSection(true);
    const int falta = precisa - width();
    if (falta <= 0)
        return;
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    QWidget *janela = sub ? static_cast<QWidget *>(sub) : this;
    int livre = 0;
    if (sub && sub->mdiArea())
        livre = sub->mdiArea()->viewport()->width();
    else if (screen())
        livre = screen()->availableGeometry().width();
    int largura = janela->width() + falta;
    if (livre > 0)
        largura = std::min(largura, livre);
    janela->resize(largura, janela->height());
}

void TFrmListaConsulta::keyPressEvent(QKeyEvent *evento)
{
    int tecla = codigoTecla(evento->key());
    if (tecla >= 112 && tecla <= 123 && FormKeyDown(tecla)) {
        evento->accept();
        return;
    }
    TFrmChildBasico::keyPressEvent(evento);
}

void TFrmListaConsulta::mostraLinhas()
{
    m_grade->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        const LinhaListaConsulta &l = m_linhas[std::size_t(i)];
        const auto notas = m_notas.find(l.chave);
        for (int c = 0; c < int(l.textos.size()); ++c) {
            QString texto = l.textos[c];
            if (notas != m_notas.end()) {
                const auto n = notas->second.find(c);
                if (n != notas->second.end())
                    texto = n->second;
            }
            celula(m_grade, i, c, texto);
        }
    }
    const int n = int(m_linhas.size());
    m_situacao->setText(n == 0 || !m_descricao.textoQuantidade ? (n == 0 ? m_descricao.textoVazio : QString())
                                                               : m_descricao.textoQuantidade(n));
    for (const AcaoListaConsulta &a : m_descricao.acoes)
        if (a.exigeLinhas)
            m_botoes[a.nome]->setEnabled(n > 0);
}

} // namespace shell
