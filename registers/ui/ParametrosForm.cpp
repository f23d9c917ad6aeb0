#include "ParametrosForm.h"

#include "printing/ConfiguracaoImpressao.h"
#include "registers/ui/ControlesCadastro.h"
#include "security/ui/DialogoSenha.h"
#include "security/ui/MeuMenu.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/NiveisAcesso.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace cadastros {

namespace {
using T = TipoParametro;

QString chave(const QString &tabela, const QString &coluna)
{
    return tabela + QLatin1Char('.') + coluna;
}

// A parameter as the shared editor factory takes a field: a list's options, the workstation's
// printer queues.
shell::CampoCadastro campoEditor(const CampoParametro &c, const QStringList &impressoras)
{
    shell::CampoCadastro e{.campo = c.coluna, .tipo = c.tipo, .largura = c.tamanho, .rotulo = c.rotulo};
    for (const OpcaoParametro &o : c.valores) {
        e.valores << o.valor;
        e.legendas << o.legenda;
    }
    if (c.tipo == T::Impressora)
        e.valores = impressoras;
    return e;
}
} // namespace

TFParametros::TFParametros(db::Conexao &conexao, const DescricaoForm &descricao, QWidget *parent,
                           int linhasPorColuna)
    : shell::TFrmChildBasico(parent), m_conexao(conexao), m_servico(conexao, descricao)
{
    defineConexao(&conexao);
    setObjectName(descricao.nome);
    setWindowTitle(descricao.titulo);
    auto *layout = new QVBoxLayout(this);

    const bool temFilial = std::any_of(descricao.tabelas.begin(), descricao.tabelas.end(),
                                       [](const DescricaoTabela &t) { return t.porFilial; });
    if (temFilial) {
        auto *linha = new QHBoxLayout;
        linha->addWidget(new QLabel(QStringLiteral("Filial:"), this));
        Filial = comboFiliais(m_conexao, this);
        if (Filial->count() == 0)
            Filial->addItem(shell::globais().CodEmpresaAtual, shell::globais().CodEmpresaAtual);
        linha->addWidget(Filial, 1);
        layout->addLayout(linha);
        connect(Filial, &QComboBox::currentIndexChanged, this, [this] { carrega(); });
    }

    Paginas = new QTabWidget(this);
    layout->addWidget(Paginas, 1);
    // The pages in the description's order, each with its parameters in theirs.
    std::vector<std::pair<QString, std::vector<std::pair<const CampoParametro *, QWidget *>>>> abas;
    QStringList impressoras;
    bool impressorasLidas = false;
    for (const DescricaoTabela &t : descricao.tabelas) {
        for (const CampoParametro *c : m_servico.camposPresentes(t)) {
            auto aba =
                std::find_if(abas.begin(), abas.end(), [c](const auto &a) { return a.first == c->aba; });
            if (aba == abas.end())
                aba = abas.insert(abas.end(), {c->aba, {}});
            if (c->tipo == T::Impressora && !impressorasLidas) {
                impressoras = impressao::PListaImpressoras();
                impressorasLidas = true;
            }
            QWidget *w = shell::criaEditor(campoEditor(*c, impressoras), {}, nullptr);
            w->setObjectName(c->coluna);
            aba->second.emplace_back(c, w);
            m_controles[chave(t.tabela, c->coluna)] = {&t, c, w};
        }
    }
    // A long page goes on in columns side by side, read down then across, so that it shows whole;
    // each column is a form of caption and control. The scroll area is for a smaller screen.
    for (const auto &[nome, campos] : abas) {
        auto *rolagem = new QScrollArea(Paginas);
        rolagem->setWidgetResizable(true);
        auto *pagina = new QWidget(rolagem);
        const int n = int(campos.size());
        const int colunas =
            linhasPorColuna > 0 ? std::max(1, (n + linhasPorColuna - 1) / linhasPorColuna) : 1;
        const int porColuna = (n + colunas - 1) / colunas;
        QHBoxLayout *lado = colunas > 1 ? new QHBoxLayout(pagina) : nullptr;
        QFormLayout *form = nullptr;
        for (int i = 0; i < n; ++i) {
            if (i % std::max(1, porColuna) == 0) {
                QWidget *coluna = pagina;
                if (lado) {
                    coluna = new QWidget(pagina);
                    lado->addWidget(coluna, 0, Qt::AlignTop);
                }
                form = new QFormLayout(coluna);
                if (lado)
                    form->setContentsMargins(0, 0, 0, 0);
            }
            const auto &[c, w] = campos[std::size_t(i)];
            if (c->tipo == T::Marca)
                form->addRow(w);
            else
                form->addRow(c->rotulo, w);
        }
        if (lado)
            lado->addStretch(1);
        rolagem->setWidget(pagina);
        Paginas->addTab(rolagem, nome);
    }

    auto *botoes = new QHBoxLayout;
    LbAviso = new QLabel(this);
    LbAviso->setObjectName(QStringLiteral("LbAviso"));
    botoes->addWidget(LbAviso);
    botoes->addStretch();
    BtGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    BtGravar->setObjectName(QStringLiteral("BtGravar"));
    BtFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    BtFechar->setObjectName(QStringLiteral("BtFechar"));
    botoes->addWidget(BtGravar);
    botoes->addWidget(BtFechar);
    layout->addLayout(botoes);
    connect(BtGravar, &QPushButton::clicked, this, [this] { BtGravarClick(); });
    connect(BtFechar, &QPushButton::clicked, this, [this] { fecha(); });
    carrega();
}

QSize TFParametros::sizeHint() const
{
    // The largest page whole and every tab in view, within the room the form has.
    QSize pagina;
    for (int i = 0; i < Paginas->count(); ++i)
        if (auto *r = qobject_cast<QScrollArea *>(Paginas->widget(i)); r && r->widget())
            pagina = pagina.expandedTo(r->widget()->sizeHint());
    const int folga = 4 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
    const int margens = layout()->contentsMargins().left() + layout()->contentsMargins().right();
    QSize total = shell::TFrmChildBasico::sizeHint();
    total.setWidth(std::max({total.width(), pagina.width() + folga + margens,
                             Paginas->tabBar()->sizeHint().width() + folga + margens}));
    total.setHeight(total.height() - Paginas->sizeHint().height() + Paginas->tabBar()->sizeHint().height() +
                    pagina.height() + folga);
    QSize livre;
    if (auto *s = qobject_cast<QMdiSubWindow *>(parentWidget()); s && s->mdiArea()) {
        const int borda = s->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, s);
        const int titulo = s->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, s);
        livre = s->mdiArea()->viewport()->size() - QSize(2 * borda, titulo + 2 * borda);
    } else if (const QScreen *tela = screen()) {
        livre = tela->availableGeometry().size() - QSize(16, 140);
    }
    return livre.isEmpty() ? total : total.boundedTo(livre);
}

void TFParametros::showEvent(QShowEvent *evento)
{
    shell::TFrmChildBasico::showEvent(evento);
    QString nivel;
    shell::FNivelAcesso(this, nivel);
}

QString TFParametros::filialEscolhida() const
{
    return Filial ? Filial->currentData().toString() : shell::globais().CodEmpresaAtual;
}

QWidget *TFParametros::controle(const QString &tabela, const QString &coluna) const
{
    const auto it = m_controles.find(chave(tabela, coluna));
    return it == m_controles.end() ? nullptr : it->second.widget;
}

void TFParametros::mostraValor(const CampoParametro &campo, QWidget *w, const db::Valor &valor)
{
    const QString s = db::paraTexto(valor);
    if (auto *lista = qobject_cast<shell::EditorLista *>(w)) {
        // A stored value the options lack is shown as it is, and kept.
        lista->defineValor(
            db::ehNulo(valor) ? QString() : (campo.numerica ? QString::number(db::paraInteiro(valor)) : s));
        return;
    }
    switch (campo.tipo) {
    case T::Marca:
        static_cast<QCheckBox *>(w)->setChecked(s == QLatin1String("S"));
        break;
    case T::Impressora:
        static_cast<QComboBox *>(w)->setCurrentText(s);
        break;
    case T::BancoCarteira:
        w->findChild<QLineEdit *>(QStringLiteral("Banco"))->setText(s.left(3).trimmed());
        w->findChild<QLineEdit *>(QStringLiteral("Carteira"))->setText(s.mid(3).trimmed());
        break;
    case T::Valor:
        static_cast<QLineEdit *>(w)->setText(
            db::ehNulo(valor) ? QString() : db::paraDecimal(valor).texto(2, QLatin1Char(',')));
        break;
    case T::Data:
        static_cast<shell::EditorData *>(w)->defineValor(db::ehNulo(valor) ? QDate() : db::paraData(valor));
        break;
    case T::Inteiro:
        static_cast<QLineEdit *>(w)->setText(db::ehNulo(valor) ? QString()
                                                               : QString::number(db::paraInteiro(valor)));
        break;
    default:
        static_cast<QLineEdit *>(w)->setText(campo.tipo == T::Senha ? QString() : s);
    }
}

QString TFParametros::textoDe(const CampoParametro &campo, QWidget *w) const
{
    if (auto *lista = qobject_cast<shell::EditorLista *>(w))
        return lista->valor();
    switch (campo.tipo) {
    case T::Marca:
        return static_cast<QCheckBox *>(w)->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    case T::Data: {
        auto *d = static_cast<shell::EditorData *>(w);
        return d->vazio() ? QString() : d->text();
    }
    case T::Impressora:
        return static_cast<QComboBox *>(w)->currentText();
    case T::BancoCarteira: {
        const QString banco = w->findChild<QLineEdit *>(QStringLiteral("Banco"))->text().trimmed();
        const QString carteira = w->findChild<QLineEdit *>(QStringLiteral("Carteira"))->text().trimmed();
        return carteira.isEmpty() ? banco : banco.leftJustified(3, QLatin1Char(' ')) + carteira;
    }
    default:
        return static_cast<QLineEdit *>(w)->text();
    }
}

void TFParametros::carrega()
{
    if (LbAviso)
        LbAviso->clear();
    const ValoresParametros v = m_servico.carrega(filialEscolhida());
    for (auto &[k, c] : m_controles) {
        const auto t = v.find(c.tabela->tabela);
        db::Valor valor;
        if (t != v.end())
            if (const auto x = t->second.find(c.campo->coluna); x != t->second.end())
                valor = x->second;
        mostraValor(*c.campo, c.widget, valor);
        m_carregados[k] = {textoDe(*c.campo, c.widget), valor};
    }
}

bool TFParametros::BtGravarClick()
{
    if (!verificaAntesDeGravar())
        return false;
    ValoresParametros v;
    for (auto &[k, c] : m_controles) {
        const QString texto = textoDe(*c.campo, c.widget);
        const auto carregado = m_carregados.find(k);
        if (c.campo->tipo != T::Senha && carregado != m_carregados.end() &&
            carregado->second.first == texto) {
            v[c.tabela->tabela][c.campo->coluna] = carregado->second.second;
            continue;
        }
        try {
            v[c.tabela->tabela][c.campo->coluna] =
                c.campo->tipo == T::Senha ? db::Valor(texto) : ServicoParametros::converte(*c.campo, texto);
        } catch (const shell::ErroNegocio &e) {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), e.texto());
            for (int i = 0; i < Paginas->count(); ++i)
                if (Paginas->widget(i)->isAncestorOf(c.widget))
                    Paginas->setCurrentIndex(i);
            c.widget->setFocus();
            return false;
        }
    }
    try {
        if (!m_servico.grava(shell::sessaoAtual(), v, filialEscolhida(),
                             [this](db::Conexao &c) { gravaJunto(c); }))
            return false;
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), e.texto());
        return false;
    }
    // Blank password fields stay blank: the stored hash is never shown.
    for (auto &[k, c] : m_controles)
        if (c.campo->tipo == T::Senha)
            static_cast<QLineEdit *>(c.widget)->clear();
    if (shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin())
        seguranca::PMontaMeuMenu(m_conexao, shell::globais().UsuarioAtual, menu->menuBar(),
                                 shell::globais().CodSistema);
    // The form stays as it is: the clerk is told that it went in, and for which branch.
    LbAviso->setText(Filial ? QStringLiteral("Parâmetros da filial %1 gravados.").arg(filialEscolhida())
                            : QStringLiteral("Parâmetros gravados."));
    return true;
}

TFCadPaGe::TFCadPaGe(db::Conexao &conexao, QWidget *parent)
    : TFParametros(conexao, descricaoParametrosGerais(), parent)
{
}

TFCdPaFa::TFCdPaFa(db::Conexao &conexao, QWidget *parent)
    : TFParametros(conexao, descricaoParametrosLocais(), parent)
{
}

} // namespace cadastros
