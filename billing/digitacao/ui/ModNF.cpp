#include "ModNF.h"

#include "security/LiberaParametro.h"
#include "security/ui/DlgSelUsu.h"
#include "security/ui/SenhaLParam.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Erros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/TecladoDialogo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace faturamento {

using shell::TipoMensagem;

namespace {

QPointer<TFModNF> g_instancia;

} // namespace

std::function<bool(QWidget *parent)> &TFModNF::liberaNumeroInstalado()
{
    static std::function<bool(QWidget *)> f;
    return f;
}

std::function<void(QWidget *parent, db::Conexao &conexao)> &TFModNF::prazosSemBoletoInstalado()
{
    static std::function<void(QWidget *, db::Conexao &)> f;
    return f;
}

TFModNF *TFModNF::instancia()
{
    return g_instancia.data();
}

TFModNF *TFModNF::abre(db::Conexao &conexao, db::Conexao &conexaoNf, const shell::Sessao &sessao,
                       QWidget *parent)
{
    if (!g_instancia) {
        g_instancia = new TFModNF(conexao, conexaoNf, sessao, parent);
        g_instancia->setAttribute(Qt::WA_DeleteOnClose);
    }
    g_instancia->show();
    g_instancia->raise();
    g_instancia->activateWindow();
    return g_instancia.data();
}

TFModNF::TFModNF(db::Conexao &conexao, db::Conexao &conexaoNf, shell::Sessao sessao, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_conexaoNf(conexaoNf), m_sessao(std::move(sessao))
{
    setObjectName(QStringLiteral("FModNF"));
    setWindowTitle(QStringLiteral("Nota Fiscal"));
    m_c = FCarregaConfiguracaoNF(m_conexao, m_conexaoNf, m_sessao);
    constroi();
    mostra();
    m_criando = false;
    if (!m_c.aviso.isEmpty())
        informa(m_c.aviso);
}

TFModNF::~TFModNF() = default;

QCheckBox *TFModNF::marca(const QString &nome) const
{
    const auto i = m_marcas.find(nome);
    return i == m_marcas.end() ? nullptr : i->second;
}

QLineEdit *TFModNF::campo(const QString &nome) const
{
    const auto i = m_campos.find(nome);
    return i == m_campos.end() ? nullptr : i->second;
}

QRadioButton *TFModNF::radio(const QString &nome, int item) const
{
    const auto i = m_radios.find(nome);
    if (i == m_radios.end() || item < 0 || item >= int(i->second.size()))
        return nullptr;
    return i->second[std::size_t(item)];
}

void TFModNF::avisa(const QString &texto)
{
    shell::mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"), texto);
}

void TFModNF::informa(const QString &texto)
{
    shell::mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

void TFModNF::constroi()
{
    auto *raiz = new QVBoxLayout(this);
    auto *numeros = new QGroupBox(this);
    auto *hn = new QHBoxLayout(numeros);
    auto numero = [&](const char *nome, const QString &rotulo, QLabel **lb = nullptr) {
        auto *l = new QLabel(rotulo, numeros);
        auto *e = new QLineEdit(numeros);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaxLength(8);
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 16);
        e->setAlignment(Qt::AlignRight);
        // The minus sign is never taken: numbers only.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,8}")), e));
        l->setBuddy(e);
        hn->addWidget(l);
        hn->addWidget(e);
        hn->addSpacing(16);
        if (lb)
            *lb = l;
        return e;
    };
    ENumerNf = numero("ENumerNf", QStringLiteral("Número NF única:"));
    EdServico = numero("EdServico", QStringLiteral("Número NF Serviço"));
    ENumerNFD = numero("ENumerNFD", QStringLiteral("Número NF série D:"), &LbNumerNFD);
    hn->addStretch(1);
    raiz->addWidget(numeros);

    Paginas = new QTabWidget(this);
    Paginas->setObjectName(QStringLiteral("Paginas"));
    std::vector<QGridLayout *> grades;
    std::vector<QVBoxLayout *> colunaMarcas, colunaCampos;
    std::vector<QFormLayout *> formularios;
    for (const QString &titulo : paginasConfiguracaoNF()) {
        auto *p = new QWidget(Paginas);
        auto *g = new QGridLayout(p);
        auto *m = new QVBoxLayout;
        auto *c = new QVBoxLayout;
        auto *f = new QFormLayout;
        c->addLayout(f);
        g->addLayout(m, 0, 0);
        g->addLayout(c, 0, 1);
        g->setColumnStretch(0, 1);
        g->setColumnStretch(1, 1);
        Paginas->addTab(p, titulo);
        grades.push_back(g);
        colunaMarcas.push_back(m);
        colunaCampos.push_back(c);
        formularios.push_back(f);
    }
    QGroupBox *grupoAtraso = nullptr;
    QGroupBox *grupoLivres[3] = {nullptr, nullptr, nullptr};
    for (const AjusteNF &a : ajustesNF()) {
        QWidget *pagina = Paginas->widget(a.pagina);
        const auto pg = std::size_t(a.pagina);
        switch (a.tipo) {
        case TipoAjusteNF::Marca:
        case TipoAjusteNF::MarcaInvertida: {
            auto *b = new QCheckBox(a.rotulo, pagina);
            b->setObjectName(a.nome);
            if (!a.dica.isEmpty())
                b->setToolTip(a.dica);
            m_marcas[a.nome] = b;
            if (a.nome == QLatin1String("CbTrataClienteAtrasoNFAVista") && grupoAtraso)
                grupoAtraso->layout()->addWidget(b);
            else
                colunaMarcas[pg]->addWidget(b);
            break;
        }
        case TipoAjusteNF::Opcao:
        case TipoAjusteNF::Indice: {
            if (a.nome == QLatin1String("CalcBaseICMSImportacao")) {
                CalcBaseICMSImportacao = new QComboBox(pagina);
                CalcBaseICMSImportacao->setObjectName(a.nome);
                CalcBaseICMSImportacao->addItems(a.legendas);
                LbCalcBaseICMSImportacao = new QLabel(a.rotulo, pagina);
                LbCalcBaseICMSImportacao->setBuddy(CalcBaseICMSImportacao);
                colunaCampos[pg]->addWidget(LbCalcBaseICMSImportacao);
                colunaCampos[pg]->addWidget(CalcBaseICMSImportacao);
                break;
            }
            auto *g = new QGroupBox(a.rotulo, pagina);
            g->setObjectName(QStringLiteral("Grupo") + a.nome);
            auto *v = new QVBoxLayout(g);
            static const char *const atraso[] = {"RbAvisaClienteAtrasoNF", "RbBloqueiaClienteAtrasoNF",
                                                 "RbSenhaClienteAtrasoNF"};
            const bool ehAtraso = a.nome == QLatin1String("ClienteAtrasoNF");
            for (int i = 0; i < a.legendas.size(); ++i) {
                auto *r = new QRadioButton(a.legendas[i], g);
                r->setObjectName(ehAtraso ? QString::fromLatin1(atraso[i]) : a.nome + QString::number(i));
                v->addWidget(r);
                m_radios[a.nome].push_back(r);
            }
            if (ehAtraso)
                grupoAtraso = g;
            colunaCampos[pg]->addWidget(g);
            break;
        }
        case TipoAjusteNF::Texto:
        case TipoAjusteNF::Digito:
        case TipoAjusteNF::Valor: {
            if (a.nome == QLatin1String("MemoMsgNFST")) {
                MemoMsgNFST = new QPlainTextEdit(pagina);
                MemoMsgNFST->setObjectName(a.nome);
                MemoMsgNFST->setTabChangesFocus(true);
                MemoMsgNFST->setMaximumHeight(70);
                auto *l = new QLabel(a.rotulo, pagina);
                l->setBuddy(MemoMsgNFST);
                colunaCampos[pg]->addWidget(l);
                colunaCampos[pg]->addWidget(MemoMsgNFST);
                break;
            }
            auto *e = new QLineEdit(pagina);
            e->setObjectName(a.nome);
            m_campos[a.nome] = e;
            const int largura = a.tipo == TipoAjusteNF::Texto    ? std::max(a.tamanho, 2)
                                : a.tipo == TipoAjusteNF::Digito ? 2
                                                                 : 10;
            e->setMaxLength(a.tipo == TipoAjusteNF::Digito  ? 1
                            : a.tipo == TipoAjusteNF::Texto ? a.tamanho
                                                            : 16);
            e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QString(largura + 1, u'W')) + 12);
            if (a.tipo != TipoAjusteNF::Texto)
                e->setAlignment(Qt::AlignRight);
            if (a.tipo == TipoAjusteNF::Digito)
                e->setValidator(
                    new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d?")), e));
            if (a.nome == QLatin1String("NumerDp"))
                e->setValidator(
                    new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), e));
            if (a.nome.startsWith(QLatin1String("ECampoLivreNF"))) {
                const int n = a.nome.right(1).toInt();
                const int g = n <= 4 ? 0 : n <= 8 ? 1 : 2;
                if (!grupoLivres[g]) {
                    static const QString titulos[] = {QStringLiteral("Identificação do campo texto"),
                                                      QStringLiteral("Identificação do campo numérico"),
                                                      QStringLiteral("Identificação do campo data")};
                    grupoLivres[g] = new QGroupBox(titulos[g], pagina);
                    new QFormLayout(grupoLivres[g]);
                    colunaCampos[pg]->addWidget(grupoLivres[g]);
                }
                e->setParent(grupoLivres[g]);
                static_cast<QFormLayout *>(grupoLivres[g]->layout())->addRow(a.rotulo, e);
                break;
            }
            if (a.nome == QLatin1String("CodEmpresa")) {
                CodEmpresa = e;
                MostraEmpresa = new QComboBox(pagina);
                MostraEmpresa->setObjectName(QStringLiteral("MostraEmpresa"));
                MostraEmpresa->addItem(QString(), QString());
                const db::Resultado r = m_conexao.consultar(
                    QStringLiteral("SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS ORDER BY NOMEEMPRESA"));
                for (const db::Linha &l : r)
                    MostraEmpresa->addItem(l.texto(u"NOMEEMPRESA").trimmed(),
                                           l.texto(u"CODEMPRESA").trimmed());
                auto *h = new QHBoxLayout;
                h->addWidget(e);
                h->addWidget(MostraEmpresa, 1);
                formularios[pg]->addRow(a.rotulo, h);
                break;
            }
            if (!a.nota.isEmpty()) {
                auto *h = new QHBoxLayout;
                h->addWidget(e);
                h->addWidget(new QLabel(a.nota, pagina));
                h->addStretch(1);
                formularios[pg]->addRow(a.rotulo, h);
            } else {
                formularios[pg]->addRow(a.rotulo, e);
            }
            break;
        }
        }
    }
    for (std::size_t i = 0; i < grades.size(); ++i) {
        colunaMarcas[i]->addStretch(1);
        colunaCampos[i]->addStretch(1);
    }
    raiz->addWidget(Paginas, 1);

    auto *botoes = new QHBoxLayout;
    BtPermissoes = new QPushButton(QStringLiteral("&Permissões faturamento"), this);
    BtPermissoes->setObjectName(QStringLiteral("BtPermissoes"));
    BtPrazos = new QPushButton(QStringLiteral("Pra&zos que não geram boletos"), this);
    BtPrazos->setObjectName(QStringLiteral("BtPrazos"));
    BtOk = new QPushButton(QStringLiteral("&OK"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    botoes->addWidget(BtPermissoes);
    botoes->addWidget(BtPrazos);
    botoes->addStretch(1);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    for (QPushButton *b : {BtPermissoes, BtPrazos, BtOk, BtCancelar})
        b->setAutoDefault(false);
    raiz->addLayout(botoes);

    connect(BtOk, &QPushButton::clicked, this, &TFModNF::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::close);
    connect(BtPermissoes, &QPushButton::clicked, this, &TFModNF::BtPermissoesClick);
    connect(BtPrazos, &QPushButton::clicked, this, &TFModNF::BtPrazosClick);

    // At most one of the freight rules.
    QCheckBox *maior = marca(QStringLiteral("AliqICMSFrete"));
    QCheckBox *estado = marca(QStringLiteral("ICMSFreteEstado"));
    connect(maior, &QCheckBox::toggled, this, [this, estado](bool on) {
        if (m_c.usaNFe)
            return;
        if (on)
            estado->setChecked(false);
        estado->setEnabled(!on);
    });
    connect(estado, &QCheckBox::toggled, this, [this, maior](bool on) {
        if (m_c.usaNFe)
            return;
        if (on)
            maior->setChecked(false);
        maior->setEnabled(!on);
    });
    connect(marca(QStringLiteral("GeraRecDtEntrega")), &QCheckBox::toggled, this, [this](bool on) {
        if (on && !m_criando)
            informa(kMsgGeraRecDtEntrega);
    });
    QCheckBox *descMax = marca(QStringLiteral("UsarDescMaxProd"));
    connect(descMax, &QCheckBox::toggled, this, [this, descMax](bool on) {
        if (on && !m_criando && descMax->hasFocus())
            informa(kMsgDescontoMaximoItem);
    });
    // The look-up follows the code; choosing in it sets the code.
    connect(CodEmpresa, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int i = MostraEmpresa->findData(t.trimmed().rightJustified(2, u'0'));
        MostraEmpresa->setCurrentIndex(std::max(i, 0));
    });
    connect(MostraEmpresa, QOverload<int>::of(&QComboBox::activated), this,
            [this](int i) { CodEmpresa->setText(MostraEmpresa->itemData(i).toString()); });

    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->livre(MemoMsgNFST);
    m_teclado->confere(ENumerNf, [this] { return ENumerNfExit(); });
    m_teclado->confere(EdServico, [this] { return EdServicoExit(); });
    m_teclado->confere(ENumerNFD, [this] { return ENumerNFDExit(); });
    m_teclado->confere(CodEmpresa, [this] { return FValidaEmpresa(); });
    m_teclado->confere(MostraEmpresa, [this] { return FValidaEmpresa(); });
    m_teclado->chegada(MostraEmpresa, [this] {
        if (CodEmpresa->text().trimmed().isEmpty())
            MostraEmpresa->showPopup();
    });
    m_teclado->chegada(CalcBaseICMSImportacao, [this] { CalcBaseICMSImportacao->showPopup(); });
    m_teclado->esc([this] {
        if (MostraEmpresa->hasFocus()) {
            CodEmpresa->clear();
            MostraEmpresa->setCurrentIndex(0);
        } else {
            close();
        }
    });
    m_teclado->antesDosControles();
}

void TFModNF::mostra()
{
    ENumerNf->setText(m_c.numNf);
    EdServico->setText(m_c.numNfa);
    ENumerNFD->setText(m_c.numNfd);
    ENumerNFD->setVisible(m_c.temNumNfd);
    LbNumerNFD->setVisible(m_c.temNumNfd);
    auto numeroDe = [](QLineEdit *e) { return FLeNumeroNF(e->text()).value_or(0); };
    m_aoAbrirNf = m_aceitoNf = numeroDe(ENumerNf);
    m_aoAbrirServico = m_aceitoServico = numeroDe(EdServico);
    m_aoAbrirD = m_aceitoD = numeroDe(ENumerNFD);

    for (const AjusteNF &a : ajustesNF()) {
        const bool presente = m_c.presente(a.nome);
        if (QCheckBox *b = marca(a.nome)) {
            b->setChecked(m_c.marca(a.nome));
            b->setVisible(presente);
        } else if (QLineEdit *e = campo(a.nome)) {
            e->setText(m_c.texto(a.nome));
        } else if (a.nome == QLatin1String("CalcBaseICMSImportacao")) {
            CalcBaseICMSImportacao->setCurrentIndex(std::max(m_c.indice(a.nome), 0));
        } else if (a.nome == QLatin1String("MemoMsgNFST")) {
            MemoMsgNFST->setPlainText(m_c.texto(a.nome));
        } else if (QRadioButton *r = radio(a.nome, m_c.indice(a.nome))) {
            r->setChecked(true);
        }
    }
    if (!CodEmpresa->text().isEmpty())
        MostraEmpresa->setCurrentIndex(std::max(MostraEmpresa->findData(CodEmpresa->text()), 0));
    if (m_c.usaNFe)
        for (const char *n : {"AliqICMSFrete", "ICMSFreteEstado"}) {
            marca(QString::fromLatin1(n))->setChecked(false);
            marca(QString::fromLatin1(n))->setEnabled(false);
        }
    else if (marca(QStringLiteral("AliqICMSFrete"))->isChecked())
        marca(QStringLiteral("ICMSFreteEstado"))->setEnabled(false);
    else if (marca(QStringLiteral("ICMSFreteEstado"))->isChecked())
        marca(QStringLiteral("AliqICMSFrete"))->setEnabled(false);
    for (const char *n : {"AlteraComponentesKit", "ImportCompItens"})
        marca(QString::fromLatin1(n))->setVisible(m_c.usaKit);
    CalcBaseICMSImportacao->setVisible(m_c.temCfopImportacao);
    LbCalcBaseICMSImportacao->setVisible(m_c.temCfopImportacao);
    BtPrazos->setEnabled(m_c.prazosSemBoleto && bool(prazosSemBoletoInstalado()));
    if (m_c.carregamentoInterrompido)
        for (int i = 0; i < Paginas->count(); ++i)
            Paginas->widget(i)->setEnabled(i == 0);
    ENumerNf->setFocus();
}

void TFModNF::le()
{
    m_c.numNf = ENumerNf->text();
    m_c.numNfa = EdServico->text();
    m_c.numNfd = ENumerNFD->text();
    for (const AjusteNF &a : ajustesNF()) {
        if (QCheckBox *b = marca(a.nome)) {
            const bool kit =
                a.nome == QLatin1String("AlteraComponentesKit") || a.nome == QLatin1String("ImportCompItens");
            const bool frete =
                a.nome == QLatin1String("AliqICMSFrete") || a.nome == QLatin1String("ICMSFreteEstado");
            // Hidden kit boxes and the freight boxes under NF-e are written "N".
            m_c.marcas[a.nome] = b->isChecked() && !(kit && !m_c.usaKit) && !(frete && m_c.usaNFe);
        } else if (QLineEdit *e = campo(a.nome)) {
            m_c.textos[a.nome] = e->text();
        } else if (a.nome == QLatin1String("CalcBaseICMSImportacao")) {
            m_c.indices[a.nome] = CalcBaseICMSImportacao->currentIndex();
        } else if (a.nome == QLatin1String("MemoMsgNFST")) {
            m_c.textos[a.nome] = MemoMsgNFST->toPlainText();
        } else {
            int escolhido = -1;
            const auto i = m_radios.find(a.nome);
            if (i != m_radios.end())
                for (std::size_t k = 0; k < i->second.size(); ++k)
                    if (i->second[k]->isChecked())
                        escolhido = int(k);
            m_c.indices[a.nome] = escolhido;
        }
    }
}

bool TFModNF::confereNumero(QLineEdit *campo, std::int64_t aoAbrir, std::int64_t &aceito,
                            std::optional<std::int64_t> &liberado, const QString &serie,
                            const QString &msgInvalido, bool janela, bool esvaziaInvalido)
{
    const std::optional<std::int64_t> n = FLeNumeroNF(campo->text());
    if (!n) {
        avisa(msgInvalido);
        if (esvaziaInvalido)
            campo->clear();
        else
            campo->setText(QString::number(aceito));
        campo->setFocus();
        return false;
    }
    if (!serie.isEmpty() && FExisteNFNumero(m_conexaoNf, m_sessao.CodEmpresaAtual, serie, *n + 1)) {
        avisa(kMsgJaHaNotaComNumero);
        campo->setText(QString::number(aceito));
        campo->setFocus();
        return false;
    }
    if (janela && !FDentroDaJanelaNF(aoAbrir, *n) && liberado != n) {
        const bool sim = shell::confirma(kTituloAlteracaoNumero, kMsgAlteracaoAcimaDeCinco);
        if (!sim || !liberaNumero()) {
            campo->setText(QString::number(aceito));
            if (sim)
                BtCancelar->setFocus();
            else
                campo->setFocus();
            return false;
        }
        liberado = n;
    }
    aceito = *n;
    return true;
}

bool TFModNF::liberaNumero()
{
    if (const auto &f = liberaNumeroInstalado())
        return f(this);
    // A manager's user and password, always asked, and the release written to MOVLOG.
    seguranca::TFSenhaLParam dialogo(m_conexao, this);
    if (!dialogo.FLiberaParametro(kNomeFormModNF, false))
        return false;
    dialogo.PRegistraLiberacao(kNomeFormModNF);
    return true;
}

bool TFModNF::ENumerNfExit()
{
    return confereNumero(ENumerNf, m_aoAbrirNf, m_aceitoNf, m_liberadoNf, QStringLiteral("U"),
                         kMsgValorInvalidoPonto, true, false);
}

bool TFModNF::EdServicoExit()
{
    return confereNumero(EdServico, m_aoAbrirServico, m_aceitoServico, m_liberadoServico, QString(),
                         kMsgValorInvalidoExclamacao, true, true);
}

bool TFModNF::ENumerNFDExit()
{
    return confereNumero(ENumerNFD, m_aoAbrirD, m_aceitoD, m_liberadoD, QStringLiteral("D"),
                         kMsgValorInvalidoPonto, false, false);
}

bool TFModNF::FValidaEmpresa()
{
    if (!CodEmpresa->isVisible() && isVisible())
        return true;
    const std::optional<QString> c = faturamento::FValidaEmpresa(m_conexao, CodEmpresa->text());
    if (!c) {
        avisa(kMsgEmpresaNaoCadastrada);
        CodEmpresa->clear();
        MostraEmpresa->setCurrentIndex(0);
        CodEmpresa->setFocus();
        return false;
    }
    CodEmpresa->setText(*c);
    MostraEmpresa->setCurrentIndex(std::max(MostraEmpresa->findData(*c), 0));
    return true;
}

void TFModNF::BtOkClick()
{
    // The number checks again: a field left without Enter was never checked.
    auto mudou = [](QLineEdit *e, std::int64_t aceito) { return FLeNumeroNF(e->text()) != aceito; };
    if (mudou(ENumerNf, m_aceitoNf) && !ENumerNfExit())
        return;
    if (mudou(EdServico, m_aceitoServico) && !EdServicoExit())
        return;
    if (m_c.temNumNfd && mudou(ENumerNFD, m_aceitoD) && !ENumerNFDExit())
        return;
    if (!FValidaEmpresa())
        return;
    if (!seguranca::FLiberaParametro(kNomeFormModNF, true))
        return;
    le();
    try {
        PGravaConfiguracaoNF(m_conexao, m_conexaoNf, m_sessao, m_c);
    } catch (const shell::ErroNegocio &e) {
        avisa(e.texto());
        return;
    } catch (const db::ErroBanco &e) {
        shell::mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"),
                              QStringLiteral("Ocorreu um erro ao gravar as configurações da nota fiscal:\r") +
                                  e.mensagem());
        return;
    }
    informa(kMsgMudancasAoReabrir);
    close();
}

void TFModNF::BtPermissoesClick()
{
    QString lista;
    seguranca::TFDlgSelUsu::PSelecionaUsuarios(m_conexao, kCaptionPermissoesFaturamento, lista,
                                               m_c.usuariosFaturaNF);
    if (lista == m_c.usuariosFaturaNF)
        return;
    try {
        PGravaUsuariosFaturaNF(m_conexao, lista);
        m_c.usuariosFaturaNF = lista;
    } catch (const std::exception &e) {
        shell::mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    }
}

void TFModNF::BtPrazosClick()
{
    if (const auto &f = prazosSemBoletoInstalado()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            f(this, m_conexao);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
    }
}

} // namespace faturamento
