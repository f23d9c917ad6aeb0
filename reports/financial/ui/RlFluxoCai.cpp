#include "RlFluxoCai.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "reports/common/ui/PaginaMotor.h"
#include "shell/db/Resultado.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/Validacao.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace relatorios {

namespace {

void mensagem(shell::TipoMensagem tipo, const char *titulo, const char *texto)
{
    shell::mostraMensagem(tipo, QString::fromUtf8(titulo), QString::fromUtf8(texto));
}

// The date a field holds after completing it; blank gives `padrao`; nothing when it is no date.
std::optional<QString> completa(shell::EditorData *e, const char *padrao)
{
    const QString t = shell::completaDataNaTela(shell::textoDigitado(e));
    if (t.trimmed().isEmpty())
        return QString::fromLatin1(padrao);
    if (!QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid())
        return std::nullopt;
    return t;
}

} // namespace

TFRFluxoCai::FabricaPagina &TFRFluxoCai::fabricaPagina()
{
    static FabricaPagina fabrica;
    return fabrica;
}

TFRFluxoCai::TFRFluxoCai(db::Conexao &conexao, QWidget *parent)
    : shell::TFrmChildBasico(parent), m_cx(conexao)
{
    defineConexao(&conexao);
    setObjectName(QStringLiteral("frfluxocai"));
    setWindowTitle(QStringLiteral("Relatório de Fluxo de Caixa"));
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS ORDER BY CODEMPRESA")))
        m_filiais.push_back({l.texto(u"CODEMPRESA").trimmed(), l.texto(u"NOMEEMPRESA").trimmed()});
    auto *externo = new QVBoxLayout(this);
    auto *grade = new QGridLayout;
    externo->addLayout(grade);
    const auto codigo = [&](const char *nome) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaxLength(2);
        e->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 8);
        return e;
    };
    const auto lista = [&](const char *nome) {
        auto *c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nome));
        for (const ItemLista &i : m_filiais)
            c->addItem(i.descricao + QStringLiteral(" - ") + i.codigo, i.codigo);
        c->setCurrentIndex(-1);
        c->setMinimumWidth(260);
        c->installEventFilter(this);
        return c;
    };
    codempresa = codigo("codempresa");
    mostranomeempresa = lista("mostranomeempresa");
    codempresaf = codigo("codempresaf");
    mostranomeempresaF = lista("mostranomeempresaF");
    dtinicial = new shell::EditorData(this);
    dtinicial->setObjectName(QStringLiteral("dtinicial"));
    dtfinal = new shell::EditorData(this);
    dtfinal->setObjectName(QStringLiteral("dtfinal"));
    for (shell::EditorData *d : {dtinicial, dtfinal})
        d->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    const auto linha = [&](int r, const char *rotulo, std::initializer_list<QWidget *> ws) {
        grade->addWidget(new QLabel(QString::fromUtf8(rotulo), this), r, 0);
        auto *h = new QHBoxLayout;
        for (QWidget *w : ws)
            h->addWidget(w);
        h->addStretch();
        grade->addLayout(h, r, 1);
    };
    linha(0, "Empresa inicial", {codempresa, mostranomeempresa});
    linha(1, "Empresa final", {codempresaf, mostranomeempresaF});
    linha(2, "Período", {dtinicial, new QLabel(QStringLiteral(" a "), this), dtfinal});
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    const auto botao = [&](const char *nome, const char *legenda) {
        auto *b = new QPushButton(QString::fromUtf8(legenda), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    btImprimir = botao("btImprimir", "&Imprimir");
    btNovo = botao("btNovo", "&Novo relatório");
    BitBtn3 = botao("BitBtn3", "&Sair");
    externo->addLayout(botoes);
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    dtinicial->setText(hoje);
    dtfinal->setText(hoje);
    dtinicial->installEventFilter(this);
    dtfinal->installEventFilter(this);
    for (auto [lista, campo] :
         {std::pair{mostranomeempresa, codempresa}, std::pair{mostranomeempresaF, codempresaf}}) {
        connect(campo, &QLineEdit::textEdited, lista,
                [lista](const QString &t) { lista->setCurrentIndex(lista->findData(t.trimmed())); });
        connect(lista, qOverload<int>(&QComboBox::activated), campo,
                [lista, campo](int i) { campo->setText(lista->itemData(i).toString()); });
    }
    connect(btImprimir, &QPushButton::clicked, this, [this] { btImprimirClick(); });
    connect(btNovo, &QPushButton::clicked, this, [this] { btNovoClick(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { fecha(); });
}

bool TFRFluxoCai::codigoempresaexit()
{
    if (codempresa->isHidden() || !codempresa->isEnabled() || codempresa->text().trimmed().isEmpty())
        return true;
    const QString c = shell::FZeroEsquerda(codempresa->text().trimmed(), 2);
    codempresa->setText(c);
    if (FLocalizaCodigo(m_filiais, c) < 0) {
        mensagem(shell::TipoMensagem::Informacao, "Atenção!", "Empresa não cadastrada!");
        codempresa->clear();
        mostranomeempresa->setCurrentIndex(-1);
        codempresa->setFocus();
        return false;
    }
    mostranomeempresa->setCurrentIndex(mostranomeempresa->findData(c));
    const QString f = codempresaf->text().trimmed();
    if (!f.isEmpty() && c > f) {
        mensagem(shell::TipoMensagem::Exclamacao, "Aviso",
                 "A 2ª empresa ou filial não pode ser inferior a primeira !");
        codempresa->clear();
        mostranomeempresa->setCurrentIndex(-1);
        codempresa->setFocus();
        return false;
    }
    return true;
}

bool TFRFluxoCai::codigoempresaFexit()
{
    if (codempresaf->isHidden() || !codempresaf->isEnabled() || codempresaf->text().trimmed().isEmpty())
        return true;
    const QString c = shell::FZeroEsquerda(codempresaf->text().trimmed(), 2);
    codempresaf->setText(c);
    const auto recusa = [this](const char *texto) {
        mensagem(shell::TipoMensagem::Exclamacao, "Aviso", texto);
        codempresaf->clear();
        mostranomeempresaF->setCurrentIndex(-1);
        codempresaf->setFocus();
        return false;
    };
    if (FLocalizaCodigo(m_filiais, c) < 0)
        return recusa("Empresa não Cadastrada !");
    mostranomeempresaF->setCurrentIndex(mostranomeempresaF->findData(c));
    if (c < codempresa->text().trimmed())
        return recusa("A  2ª empresa ou filial não pode ser inferior a primeira !");
    return true;
}

bool TFRFluxoCai::Verificadata()
{
    if (dtinicial->isEnabled()) {
        const auto ini = completa(dtinicial, "01/01/1901");
        if (!ini) {
            mensagem(shell::TipoMensagem::Aviso, "Aviso", "Data Inválida !");
            dtinicial->clear();
            dtinicial->setFocus();
            return false;
        }
        dtinicial->setText(*ini);
        if (dtfinal->valor().isValid() && dtinicial->valor() > dtfinal->valor()) {
            mensagem(shell::TipoMensagem::Aviso, "Aviso", "A Data  Inicial não pode ser maior que a final !");
            dtinicial->clear();
            dtinicial->setFocus();
            return false;
        }
    }
    if (dtfinal->isEnabled()) {
        const auto fim = completa(dtfinal, "01/01/2999");
        if (!fim) {
            mensagem(shell::TipoMensagem::Aviso, "Aviso", "Data Inválida !");
            dtfinal->clear();
            dtfinal->setFocus();
            return false;
        }
        dtfinal->setText(*fim);
        if (dtfinal->valor() < dtinicial->valor()) {
            mensagem(shell::TipoMensagem::Exclamacao, "Aviso",
                     "Data Final deverá ser maior que a Data Inicial !");
            dtfinal->setFocus();
            return false;
        }
    }
    return true;
}

void TFRFluxoCai::btImprimirClick()
{
    if (codempresa->text().trimmed().isEmpty() || codempresaf->text().trimmed().isEmpty() ||
        dtinicial->vazio() || dtfinal->vazio()) {
        mensagem(shell::TipoMensagem::Aviso, "Aviso",
                 "Os códigos das empresas inicial e final além do período devem ser informados!");
        return;
    }
    impressao::TTelaImp *tela = impressao::TelaImp();
    tela->Relatorio = objectName();
    tela->exec();
    const QString opcao = impressao::estadoImpressao().OpcaoImpressao;
    // A cancelled prompt leaves the work table as it was.
    if (opcao != QLatin1String("C")) {
        const FiltrosFluxoRealizado f{codempresa->text().trimmed(), codempresaf->text().trimmed(),
                                      dtinicial->valor(), dtfinal->valor()};
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            PGeraFluxoRealizado(m_cx, f);
            std::unique_ptr<Pagina> pagina =
                fabricaPagina() ? fabricaPagina()(opcao)
                                : std::make_unique<PaginaMotor>(m_cx, objectName(), opcao == u"V");
            m_desfecho = PImprimeFluxoRealizado(m_cx, f, *pagina);
        } catch (const std::exception &e) {
            QApplication::restoreOverrideCursor();
            shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"),
                                  QString::fromUtf8(e.what()));
            return;
        }
        QApplication::restoreOverrideCursor();
    } else {
        raise();
        activateWindow();
    }
    btNovoClick();
}

void TFRFluxoCai::btNovoClick()
{
    for (QComboBox *c : {mostranomeempresa, mostranomeempresaF})
        c->setCurrentIndex(-1);
    codempresa->clear();
    codempresaf->clear();
    m_conferindo = true;
    dtinicial->clear();
    dtfinal->clear();
    codempresa->setFocus();
    m_conferindo = false;
}

bool TFRFluxoCai::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (auto *c = qobject_cast<QComboBox *>(foco); c && c->view()->isVisible())
        return false;
    if ((foco == codempresa || foco == mostranomeempresa) && !codigoempresaexit())
        return true;
    if ((foco == codempresaf || foco == mostranomeempresaF) && !codigoempresaFexit())
        return true;
    if (foco == codempresa && !codempresa->text().isEmpty()) {
        // A typed code passes over its list.
        mostranomeempresa->setFocus();
    } else if (foco == codempresaf && !codempresaf->text().isEmpty()) {
        mostranomeempresaF->setFocus();
    }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFRFluxoCai::FTeclaEsc(int &)
{
    fecha();
    return true;
}

bool TFRFluxoCai::eventFilter(QObject *objeto, QEvent *evento)
{
    // The dates are checked whenever one is left; a refused one keeps the focus.
    if (evento->type() == QEvent::FocusOut && !m_conferindo && (objeto == dtinicial || objeto == dtfinal) &&
        isVisible() && static_cast<QFocusEvent *>(evento)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent *>(evento)->reason() != Qt::PopupFocusReason) {
        m_conferindo = true;
        Verificadata();
        m_conferindo = false;
    }
    // Entering a list with Enter while its code is blank drops it down.
    if (evento->type() == QEvent::FocusIn && FUltimaTeclaEnter())
        for (auto [lista, campo] :
             {std::pair{mostranomeempresa, codempresa}, std::pair{mostranomeempresaF, codempresaf}})
            if (objeto == lista && campo->text().trimmed().isEmpty())
                QTimer::singleShot(0, lista, [lista] {
                    if (lista->hasFocus())
                        lista->showPopup();
                });
    return shell::TFrmChildBasico::eventFilter(objeto, evento);
}

} // namespace relatorios
