#include "CompDadosNF.h"

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/MensagensCompras.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace compras {

namespace {

const std::pair<PaginaComplemento, const char *> kPaginas[] = {
    {PaginaComplemento::Modelo06, "Modelo 06"}, {PaginaComplemento::Modelo21, "Modelo 21"},
    {PaginaComplemento::Modelo22, "Modelo 22"}, {PaginaComplemento::Modelo28, "Modelo 28"},
    {PaginaComplemento::Modelo29, "Modelo 29"}, {PaginaComplemento::ModeloXX, "Modelo XX"}};

bool ehEnter(QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<QKeyEvent *>(evento)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

} // namespace

TFCompDadosNF::TFCompDadosNF(db::Conexao &conexao, QWidget *parent) : QDialog(parent), m_cx(conexao)
{
    setObjectName(QStringLiteral("FCompDadosNF"));
    setWindowTitle(QStringLiteral("Complementa dados NFS"));
    auto *raiz = new QVBoxLayout(this);
    PaginaModelos = new QTabWidget;
    PaginaModelos->setObjectName(QStringLiteral("PaginaModelos"));
    raiz->addWidget(PaginaModelos);

    using C = TCompDadosNF;
    PaginaModelos->addTab(
        paginaCodigos(QStringLiteral("Modelo 06"), PaginaComplemento::Modelo06,
                      {{QStringLiteral("Classe de consumo de energia"), &EdtClasseDecons, "EdtClasseDecons",
                        TabelaSped::EnergiaConsumo, &C::PAtribuiClasseConsumo},
                       {QStringLiteral("Código do tipo de ligação"), &EdtCodTipoLigacao, "EdtCodTipoLigacao",
                        TabelaSped::EnergiaLigacao, &C::PAtribuiTipoLigacao},
                       {QStringLiteral("Código do grupo de tensão"), &EdtCodGrupoTensao, "EdtCodGrupoTensao",
                        TabelaSped::EnergiaTensao, &C::PAtribuiGrupoTensao}}),
        QStringLiteral("Modelo 06"));
    PaginaModelos->addTab(
        paginaCodigos(QStringLiteral("Modelo 21"), PaginaComplemento::Modelo21,
                      {{QStringLiteral("Código do tipo de assinante"), &EdtTipoAssinante, "EdtTipoAssinante",
                        TabelaSped::Assinante, &C::PAtribuiTipoAssinante}}),
        QStringLiteral("Modelo 21"));
    PaginaModelos->addTab(
        paginaCodigos(QStringLiteral("Modelo 22"), PaginaComplemento::Modelo22,
                      {{QStringLiteral("Código do tipo de assinante"), &EdtTipoAssinante1,
                        "EdtTipoAssinante1", TabelaSped::Assinante, &C::PAtribuiTipoAssinante}}),
        QStringLiteral("Modelo 22"));
    PaginaModelos->addTab(
        paginaCodigos(QStringLiteral("Modelo 28"), PaginaComplemento::Modelo28,
                      {{QStringLiteral("Classe de consumo de gás"), &EdtConsumoGas, "EdtConsumoGas",
                        TabelaSped::EnergiaConsumo, &C::PAtribuiClasseConsumo}}),
        QStringLiteral("Modelo 28"));
    PaginaModelos->addTab(
        paginaCodigos(QStringLiteral("Modelo 29"), PaginaComplemento::Modelo29,
                      {{QStringLiteral("Classe de consumo de água"), &EdtConsumoAgua, "EdtConsumoAgua",
                        TabelaSped::AguaConsumo, &C::PAtribuiClasseConsumo}}),
        QStringLiteral("Modelo 29"));
    PaginaModelos->addTab(paginaCodigos(QStringLiteral("Modelo XX"), PaginaComplemento::ModeloXX, {}),
                          QStringLiteral("Modelo XX"));

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("&Ok"));
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"));
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    for (QPushButton *b : {BtOk, BtCancelar}) {
        b->setAutoDefault(false);
        b->installEventFilter(this);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &TFCompDadosNF::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget *TFCompDadosNF::paginaCodigos(
    const QString &titulo, PaginaComplemento p,
    std::initializer_list<
        std::tuple<QString, QLineEdit **, const char *, TabelaSped, void (TCompDadosNF::*)(const QString &)>>
        codigos)
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QString(titulo).remove(QLatin1Char(' ')));
    auto *g = new QGridLayout(pagina);
    int linha = 0;
    for (const auto &[rotulo, destino, nome, tabela, guarda] : codigos) {
        auto *codigo = new QLineEdit;
        codigo->setObjectName(QLatin1String(nome));
        codigo->setMaxLength(FLarguraCodigo(tabela));
        codigo->setFixedWidth(codigo->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
        auto *lista = new QComboBox;
        lista->setObjectName(QStringLiteral("Lkp") + QLatin1String(nome).mid(3));
        lista->setMinimumWidth(lista->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 30);
        lista->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        g->addWidget(new QLabel(rotulo), linha, 0);
        g->addWidget(codigo, linha, 1);
        g->addWidget(lista, linha, 2);
        ++linha;
        *destino = codigo;
        m_primeiroCodigo.emplace(p, codigo);
        m_codigos[codigo] = {tabela, lista, guarda};
        codigo->installEventFilter(this);
        lista->installEventFilter(this);
        connect(codigo, &QLineEdit::textEdited, this, [this, codigo](const QString &t) {
            if (!t.trimmed().isEmpty())
                return;
            // Emptied: no code kept, the list shows nothing.
            const CampoCodigo &c = m_codigos.at(codigo);
            (m_dados.*c.guarda)(QStringLiteral("0"));
            c.lista->setCurrentIndex(0);
        });
        connect(lista, &QComboBox::activated, this, [this, codigo, lista](int i) {
            const QString cod = lista->itemData(i).toString();
            codigo->setText(cod);
            (m_dados.*m_codigos.at(codigo).guarda)(cod.isEmpty() ? QStringLiteral("0") : cod);
        });
    }
    auto *aliq = new shell::EditorValor(2);
    aliq->setObjectName(QStringLiteral("EdtAliqIcms") + QString(titulo).mid(7));
    aliq->setFixedWidth(aliq->fontMetrics().horizontalAdvance(QStringLiteral("000,00")) + 20);
    aliq->installEventFilter(this);
    connect(aliq, &QLineEdit::textChanged, this, [this, aliq] { m_aliquota = aliq->valor(); });
    g->addWidget(new QLabel(QStringLiteral("Alíquota do icms")), linha, 0);
    g->addWidget(aliq, linha, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(linha + 1, 1);
    m_aliquotas[p] = aliq;
    m_paginas[p] = pagina;
    return pagina;
}

QComboBox *TFCompDadosNF::lista(QLineEdit *codigo) const
{
    const auto it = m_codigos.find(codigo);
    return it == m_codigos.end() ? nullptr : it->second.lista;
}

shell::EditorValor *TFCompDadosNF::aliquota(PaginaComplemento p) const
{
    const auto it = m_aliquotas.find(p);
    return it == m_aliquotas.end() ? nullptr : it->second;
}

void TFCompDadosNF::mostraCodigo(QLineEdit *campo, const QString &codigo)
{
    QComboBox *l = m_codigos.at(campo).lista;
    campo->setText(codigo);
    const int i = codigo.isEmpty() ? 0 : l->findData(codigo);
    l->setCurrentIndex(i < 0 ? 0 : i);
}

bool TFCompDadosNF::FValidaCodigo(QLineEdit *campo)
{
    if (campo->text().trimmed().isEmpty())
        return false;
    const CampoCodigo &c = m_codigos.at(campo);
    if (const std::optional<CodigoSped> achado = FLocalizaCodigoSped(m_cx, c.tabela, campo->text())) {
        mostraCodigo(campo, achado->codigo);
        return true;
    }
    mostraCodigo(campo, {});
    shell::mostraRecusa(
        this, shell::Recusa::de(QString::fromUtf8(kMsgCodigoSpedNaoCadastrado), campo->objectName()));
    campo->setFocus();
    return false;
}

void TFCompDadosNF::PCarregaComplemento()
{
    TCompDadosNF guardado = m_dados;
    TCompDadosNFDAO(m_cx).PCarregar(guardado, m_dados.chave());
    m_dados = guardado;
    for (QLineEdit *classe : {EdtClasseDecons, EdtConsumoGas, EdtConsumoAgua})
        mostraCodigo(classe, guardado.ClasseConsumo);
    const auto semZero = [](const QString &t) { return t == QLatin1String("0") ? QString() : t; };
    mostraCodigo(EdtCodTipoLigacao, semZero(guardado.TipoLigacao));
    mostraCodigo(EdtCodGrupoTensao, guardado.GrupoTensao);
    for (QLineEdit *assinante : {EdtTipoAssinante, EdtTipoAssinante1})
        mostraCodigo(assinante, semZero(guardado.TipoAssinante));
    for (const auto &[p, aliq] : m_aliquotas)
        aliq->defineValor(guardado.AliqIcms);
    m_aliquota = guardado.AliqIcms;
}

bool TFCompDadosNF::FExecuta(const QString &modelo, const TChaveNotaEntrada &chave, bool produtos)
{
    m_aliquota = Decimal();
    m_modelo = modelo.trimmed().toUpper();
    // The code tables, read whole: a blank first row, then each code by its description.
    for (auto &[campo, c] : m_codigos) {
        c.lista->clear();
        c.lista->addItem(QString(), QString());
        for (const CodigoSped &s : FCodigosSped(m_cx, c.tabela))
            c.lista->addItem(s.descricao, s.codigo);
    }
    m_dados = TCompDadosNF();
    m_dados.PAtribuiCodEmpresa(chave.CodEmpresa);
    m_dados.PAtribuiCodFornec(chave.CodFornec);
    m_dados.PAtribuiNumeroNF(chave.NumeroNF);
    m_dados.PAtribuiProdMat(produtos ? QStringLiteral("P") : QStringLiteral("M"));
    const QString gravado = FModeloNotaGravada(m_cx, m_dados.chave());
    if (!gravado.isEmpty() && gravado.toUpper() == m_modelo)
        PCarregaComplemento();

    m_pagina = FPaginaDoModelo(m_modelo);
    if (m_pagina == PaginaComplemento::Nenhuma)
        return true;
    for (int i = 0; i < PaginaModelos->count(); ++i)
        PaginaModelos->setTabVisible(i, PaginaModelos->widget(i) == m_paginas.at(m_pagina));
    if (m_pagina == PaginaComplemento::ModeloXX)
        PaginaModelos->setTabText(PaginaModelos->indexOf(m_paginas.at(m_pagina)),
                                  QStringLiteral("Modelo ") + m_modelo);
    PaginaModelos->setCurrentWidget(m_paginas.at(m_pagina));
    QWidget *primeiro = aliquota(m_pagina);
    if (const auto it = m_primeiroCodigo.find(m_pagina); it != m_primeiroCodigo.end())
        primeiro = it->second;
    primeiro->setFocus();
    return exec() == QDialog::Accepted;
}

void TFCompDadosNF::BtOkClick()
{
    const auto campoDe = [this](const char *nome) { return findChild<QLineEdit *>(QLatin1String(nome)); };
    DadosDigitados d;
    switch (m_pagina) {
    case PaginaComplemento::Modelo06:
        d.classeConsumo = EdtClasseDecons->text();
        d.tipoLigacao = EdtCodTipoLigacao->text();
        d.grupoTensao = EdtCodGrupoTensao->text();
        break;
    case PaginaComplemento::Modelo21:
        d.tipoAssinante = EdtTipoAssinante->text();
        break;
    case PaginaComplemento::Modelo22:
        d.tipoAssinante = EdtTipoAssinante1->text();
        break;
    case PaginaComplemento::Modelo28:
        d.classeConsumo = EdtConsumoGas->text();
        break;
    case PaginaComplemento::Modelo29:
        d.classeConsumo = EdtConsumoAgua->text();
        break;
    default:
        break;
    }
    d.aliquota = m_aliquota;
    const shell::Recusa r = FValidaDados(m_cx, m_pagina, d, m_dados);
    if (r.recusada()) {
        if (QLineEdit *campo = campoDe(r.campo.toLatin1().constData()))
            mostraCodigo(campo, r.limpaCampo ? QString() : campo->text());
        shell::mostraRecusa(
            this, r.campo.isEmpty() ? shell::Recusa::de(r.texto, aliquota(m_pagina)->objectName()) : r);
        return;
    }
    accept();
}

bool TFCompDadosNF::eventFilter(QObject *objeto, QEvent *evento)
{
    if (!ehEnter(evento))
        return QDialog::eventFilter(objeto, evento);
    if (auto *b = qobject_cast<QPushButton *>(objeto)) {
        b->click();
        return true;
    }
    if (auto *campo = qobject_cast<QLineEdit *>(objeto); campo && m_codigos.count(campo)) {
        if (campo->text().trimmed().isEmpty()) {
            // Left empty: on to its list, dropped down to choose from.
            focusNextChild();
            m_codigos.at(campo).lista->showPopup();
            return true;
        }
        if (!FValidaCodigo(campo))
            return true;
        (m_dados.*m_codigos.at(campo).guarda)(campo->text());
    } else if (auto *aliq = qobject_cast<shell::EditorValor *>(objeto)) {
        if (!shell::mostraRecusa(this, FValidaAliquota(aliq->valor()))) {
            aliq->setFocus();
            return true;
        }
    }
    focusNextChild();
    return true;
}

bool FComplementaDadosNF(QWidget *dono, db::Conexao &conexao, EntradaProdutos &e)
{
    TFCompDadosNF d(conexao, dono);
    const TChaveComplDadosNF k = FChaveComplementoEntrada(e);
    if (!d.FExecuta(e.texto(QStringLiteral("ModeloNF")), {k.NumeroNF, k.CodEmpresa, k.CodFornec}, true))
        return false;
    e.complementoNF = d.FDados();
    return true;
}

} // namespace compras
