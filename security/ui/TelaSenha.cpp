#include "TelaSenha.h"

#include "DialogoSenha.h"
#include "MeuMenu.h"
#include "NovaSenha.h"
#include "Sobre.h"
#include "TempoOcioso.h"
#include "security/MensagensSeguranca.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace seguranca {

namespace {

} // namespace

TTelaSenha::TTelaSenha(db::Conexao &conexao, const std::vector<shell::ItemMenu> &arvore, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_login(std::make_unique<TLogin>(conexao, arvore))
{
    setObjectName(QStringLiteral("TelaSenha"));
    setWindowTitle(QStringLiteral("Senha Inicial"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Image1 = new QToolButton(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAutoRaise(true);
    Image1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    Image1->setIconSize(QSize(32, 32));
    Image1->setFocusPolicy(Qt::NoFocus);
    Image1->setToolTip(QStringLiteral("Altera Senha"));
    connect(Image1, &QToolButton::clicked, this, &TTelaSenha::Image1Click);

    // Armed by each login with the user's idle minutes.
    TempoOcioso1 = new TGanchoTempoOcioso(this);
    TempoOcioso1->setActive(false);
    TempoOcioso1->setTempoOcioso(0);
    TempoOcioso1->setOnOcioso([this] { TempoOcioso1Ocioso(); });

    LbEmpresa = new QLabel(m_login->nomeEmpresa(), this);
    LbEmpresa->setObjectName(QStringLiteral("LbEmpresa"));
    LbEmpresa->setAlignment(Qt::AlignCenter);
    QFont f = LbEmpresa->font();
    f.setBold(true);
    LbEmpresa->setFont(f);

    Usuario = new QLineEdit(this);
    Usuario->setObjectName(QStringLiteral("Usuario"));
    Usuario->setMaxLength(10);
    PMantemMaiusculas(Usuario);
    Senha = new QLineEdit(this);
    Senha->setObjectName(QStringLiteral("Senha"));
    Senha->setMaxLength(8);
    Senha->setEchoMode(QLineEdit::Password);
    PMantemMaiusculas(Senha);
    DataMov = new shell::EditorData(this);
    DataMov->setObjectName(QStringLiteral("DataMov"));
    DataMov->setText(m_login->dataServidor());
    DataMov->setEnabled(false);
    Label5 = new QLabel(QStringLiteral("Empresa"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    CodEmpresa = new QLineEdit(this);
    CodEmpresa->setObjectName(QStringLiteral("CodEmpresa"));
    CodEmpresa->setMaxLength(2);
    CodEmpresa->setFixedWidth(40);
    MostraEmpresa = new QComboBox(this);
    MostraEmpresa->setObjectName(QStringLiteral("MostraEmpresa"));
    MostraEmpresa->setMinimumWidth(220);

    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setAutoDefault(false);
    BtCancelar = new QPushButton(QStringLiteral("&Sair"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    BtCancelar->setToolTip(QStringLiteral("Sair"));
    BtCancelar->setAutoDefault(false);

    PanelBiometria = new QWidget(this);
    PanelBiometria->setObjectName(QStringLiteral("PanelBiometria"));
    PanelBiometria->setFixedHeight(34);
    LbAguardaLeitor = new QLabel(QStringLiteral("Aguarde..."), PanelBiometria);
    LbAguardaLeitor->setObjectName(QStringLiteral("LbAguardaLeitor"));
    LbAguardaLeitor->hide();
    BtReativarLeitor = new QPushButton(QStringLiteral("F2 - Reativar Leitor"), PanelBiometria);
    BtReativarLeitor->setObjectName(QStringLiteral("BtReativarLeitor"));
    BtReativarLeitor->setAutoDefault(false);
    auto *biometria = new QHBoxLayout(PanelBiometria);
    biometria->setContentsMargins(0, 0, 0, 0);
    biometria->addWidget(LbAguardaLeitor);
    biometria->addStretch();
    biometria->addWidget(BtReativarLeitor);
    PanelBiometria->hide();
    connect(BtReativarLeitor, &QPushButton::clicked, this, &TTelaSenha::PReativaLeitor);

    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Usuário"), Usuario);
    campos->addRow(QStringLiteral("Senha"), Senha);
    campos->addRow(QStringLiteral("Data do Movimento"), DataMov);
    auto *linhaEmpresa = new QHBoxLayout;
    linhaEmpresa->addWidget(CodEmpresa);
    linhaEmpresa->addWidget(MostraEmpresa, 1);
    campos->addRow(Label5, linhaEmpresa);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    auto *topo = new QHBoxLayout;
    topo->addWidget(Image1);
    topo->addWidget(LbEmpresa, 1);
    auto *tudo = new QVBoxLayout(this);
    tudo->addLayout(topo);
    tudo->addLayout(campos);
    tudo->addLayout(botoes);
    tudo->addWidget(PanelBiometria);

    connect(BtOk, &QPushButton::clicked, this, &TTelaSenha::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TTelaSenha::BtCancelarClick);
    // The field checks run only when a field is left with Enter.
    (new shell::TecladoDialogo(this))
        ->executa(BtOk, Qt::Key_Return, [this] { BtOkClick(); })
        .executa(BtCancelar, Qt::Key_Return, [this] { BtCancelarClick(); })
        .confere(Usuario, [this] { return UsuarioExit2(); })
        .confere(DataMov, [this] { return DataMovExit2(); })
        .confere(CodEmpresa, [this] { return CodEmpresaExit2(); })
        .chegada(MostraEmpresa,
                 [this] {
                     if (CodEmpresa->text().trimmed().isEmpty())
                         MostraEmpresa->showPopup();
                 })
        .tecla(Qt::Key_F2,
               [this] {
                   if (!PanelBiometria->isVisible())
                       return false;
                   PReativaLeitor();
                   return true;
               })
        .esc([this] {
            if (MostraEmpresa->view()->isVisible()) {
                MostraEmpresa->hidePopup();
                CodEmpresa->clear();
                CodEmpresa->setFocus();
                return;
            }
            PEncerraSistema();
        });
    // Typing a code shows its branch; choosing a branch writes its code.
    connect(CodEmpresa, &QLineEdit::textChanged, this, [this](const QString &t) {
        const int i = MostraEmpresa->findData(t.trimmed().isEmpty() ? QString() : shell::FZeroEsquerda(t, 2));
        if (!MostraEmpresa->hasFocus())
            MostraEmpresa->setCurrentIndex(i);
    });
    connect(MostraEmpresa, &QComboBox::activated, this,
            [this](int i) { CodEmpresa->setText(MostraEmpresa->itemData(i).toString()); });

    PPreencheFiliais();
    shell::globais().CodEmpresaAtual = QStringLiteral("00");
    if (const std::optional<bool> abre = m_login->abrirComboFiliais(); abre && *abre)
        MostraEmpresa->setEnabled(true);
    PAplicaFilialLocal();
}

TTelaSenha::~TTelaSenha()
{
    // The reader goes with the login, at the end of the run.
    if (TSenhaBiometrica *leitor = LeitorBiometrico()) {
        try {
            if (leitor->FAtivo())
                leitor->FDesativaLeitor();
        } catch (const std::exception &) {
        }
        defineLeitorBiometrico(nullptr);
    }
}

void TTelaSenha::PPreencheFiliais()
{
    const QString atual = CodEmpresa->text();
    MostraEmpresa->clear();
    for (const FilialLogin &f : m_login->filiais())
        MostraEmpresa->addItem(f.nome, f.codigo);
    const bool tem = !m_login->filiais().empty();
    for (QWidget *w : {static_cast<QWidget *>(Label5), static_cast<QWidget *>(CodEmpresa),
                       static_cast<QWidget *>(MostraEmpresa)}) {
        w->setVisible(tem);
        w->setEnabled(tem);
    }
    CodEmpresa->setText(tem ? m_login->filialProposta(atual) : QStringLiteral("00"));
    MostraEmpresa->setCurrentIndex(MostraEmpresa->findData(CodEmpresa->text()));
}

void TTelaSenha::PAplicaFilialLocal()
{
    const QString local = m_login->filialLocal();
    if (local.isEmpty())
        return;
    CodEmpresa->setText(local);
    MostraEmpresa->setCurrentIndex(MostraEmpresa->findData(local));
    CodEmpresa->setEnabled(false);
    MostraEmpresa->setEnabled(false);
}

bool TTelaSenha::executa(shell::TMenuPrin *menu)
{
    m_menu = menu;
    m_encerrar = false;
    m_bloqueio = false;
    m_login->recarrega();
    PPreencheFiliais();
    if (!shell::mostraRecusa(this, m_login->recusaPorTriggers()))
        return false;
    if (m_login->precisaSenhaAdmin() && !PDefineSenhaAdmin())
        return false;
    PHabilitaCampos();
    PAplicaFilialLocal();
    PIniciaLeitorBiometrico();
    const int resultado = exec();
    PLiberaLeitor();
    return resultado == QDialog::Accepted && !m_encerrar;
}

bool TTelaSenha::PBloqueia()
{
    if (isVisible())
        return true;
    m_encerrar = false;
    m_bloqueio = true;
    TempoOcioso1->setActive(false);
    for (QWidget *w :
         {static_cast<QWidget *>(Senha), static_cast<QWidget *>(BtOk), static_cast<QWidget *>(BtCancelar)})
        w->setEnabled(true);
    Senha->clear();
    Senha->setFocus();
    PIniciaLeitorBiometrico();
    const int resultado = exec();
    PLiberaLeitor();
    return resultado == QDialog::Accepted && !m_encerrar;
}

bool TTelaSenha::PDefineSenhaAdmin()
{
    TDefineSenhaAdmin dialogo(*m_login, this);
    return dialogo.exec() == QDialog::Accepted;
}

void TTelaSenha::PHabilitaCampos()
{
    for (QWidget *w :
         {static_cast<QWidget *>(Usuario), static_cast<QWidget *>(Senha), static_cast<QWidget *>(BtOk),
          static_cast<QWidget *>(BtCancelar), static_cast<QWidget *>(BtReativarLeitor)})
        w->setEnabled(true);
    const bool tem = !m_login->filiais().empty();
    CodEmpresa->setEnabled(tem);
    MostraEmpresa->setEnabled(tem);
    Usuario->clear();
    Senha->clear();
    Usuario->setFocus();
}

void TTelaSenha::PDesabilitaCampos()
{
    for (QWidget *w : {static_cast<QWidget *>(Usuario), static_cast<QWidget *>(Senha),
                       static_cast<QWidget *>(DataMov), static_cast<QWidget *>(CodEmpresa),
                       static_cast<QWidget *>(MostraEmpresa), static_cast<QWidget *>(BtOk),
                       static_cast<QWidget *>(BtCancelar), static_cast<QWidget *>(BtReativarLeitor)})
        w->setEnabled(false);
}

bool TTelaSenha::filialEditavel() const
{
    return CodEmpresa->isEnabled() && CodEmpresa->isVisible();
}

QLineEdit *TTelaSenha::editDe(CampoLogin campo) const
{
    switch (campo) {
    case CampoLogin::Usuario:
        return Usuario;
    case CampoLogin::Senha:
        return Senha;
    case CampoLogin::DataMov:
        return DataMov;
    case CampoLogin::Filial:
        return CodEmpresa;
    case CampoLogin::Nenhum:
        break;
    }
    return nullptr;
}

void TTelaSenha::aplicaCampo(const ResultadoCampo &r, QLineEdit *edit)
{
    if (shell::mostraRecusa(this, r.recusa)) {
        if (!r.texto.isEmpty())
            edit->setText(r.texto);
        return;
    }
    if (r.recusa.limpaCampo)
        edit->clear();
    if (QLineEdit *foco = editDe(r.foco); foco && foco->isEnabled())
        foco->setFocus();
}

void TTelaSenha::aplicaEstado(const EstadoUsuario &estado)
{
    if (!estado.codEmpresa.isEmpty())
        CodEmpresa->setText(estado.codEmpresa);
    const bool tem = !m_login->filiais().empty();
    CodEmpresa->setEnabled(tem && estado.filialHabilitada);
    MostraEmpresa->setEnabled(tem && estado.listaHabilitada);
    DataMov->setEnabled(estado.dataHabilitada);
}

bool TTelaSenha::UsuarioExit2()
{
    if (!Usuario->isEnabled())
        return true;
    EstadoUsuario estado;
    const ResultadoCampo r = m_login->verificaUsuario(Usuario->text(), &estado);
    aplicaCampo(r, Usuario);
    if (r.ok())
        aplicaEstado(estado);
    return r.ok();
}

bool TTelaSenha::DataMovExit2()
{
    if (!DataMov->isEnabled())
        return true;
    const ResultadoCampo r = m_login->verificaData(DataMov->displayText(), shell::sessaoAtual().AnoBase);
    aplicaCampo(r, DataMov);
    return r.ok();
}

bool TTelaSenha::CodEmpresaExit2()
{
    if (!filialEditavel())
        return true;
    const ResultadoCampo r = m_login->verificaFilial(CodEmpresa->text(), MostraEmpresa->hasFocus());
    aplicaCampo(r, CodEmpresa);
    return r.ok();
}

void TTelaSenha::BtOkClick()
{
    PValidaLogin(false);
}

void TTelaSenha::PValidaLogin(bool porDigital)
{
    BtOk->setEnabled(false);
    EntradaLogin e;
    e.porDigital = porDigital;
    e.usuario = Usuario->text();
    e.senha = Senha->text();
    e.dataMov = DataMov->displayText();
    e.codEmpresa = CodEmpresa->text();
    e.usuarioHabilitado = Usuario->isEnabled();
    e.listaComFoco = MostraEmpresa->hasFocus();
    const int antes = m_login->tentativas();
    ResultadoLogin r;
    try {
        r = m_login->valida(e, shell::sessaoAtual());
    } catch (...) {
        BtOk->setEnabled(true);
        throw;
    }
    shell::mostraRecusa(this, r.recusa);
    BtOk->setEnabled(true);
    if (m_login->tentativas() != antes)
        QApplication::beep();
    switch (r.desfecho) {
    case Desfecho::Encerrar:
        PEncerraSistema();
        return;
    case Desfecho::Recusado:
        if (!r.dataMov.isEmpty() && DataMov->isEnabled())
            DataMov->setText(r.dataMov);
        if (r.limparUsuario)
            Usuario->clear();
        if (r.limparSenha)
            Senha->clear();
        if (r.limparData)
            DataMov->clear();
        if (r.limparFilial)
            CodEmpresa->clear();
        if (QLineEdit *foco = editDe(r.foco); foco && foco->isEnabled())
            foco->setFocus();
        PAplicaFilialLocal();
        return;
    case Desfecho::Aceito:
        static_cast<shell::Sessao &>(shell::globais()) = r.sessao;
        DataMov->setText(r.dataMov);
        CodEmpresa->setText(r.codEmpresa);
        PIniciaSistema(r);
        return;
    }
}

void TTelaSenha::PIniciaSistema(const ResultadoLogin &r)
{
    PDesabilitaCampos();
    setWindowTitle(QStringLiteral("Configurando Níveis de Acessos..."));
    QCoreApplication::processEvents();
    if (m_menu) {
        m_menu->PHabilitaMenu(r.acesso);
        bool algum = false;
        for (const auto &[nome, ligado] : r.acesso.habilitado)
            algum = algum || ligado;
        if (algum)
            m_menu->menuBar()->setEnabled(true);
    }
    m_tempoOciosoMs = r.tempoOciosoMs;
    TempoOcioso1->PAplicaMinutos(r.tempoOciosoMs / 60000);
    setWindowTitle(QStringLiteral("Senha Inicial"));
    accept();
    m_bloqueio = false;
    const shell::Globais &g = shell::globais();
    if (m_menu && shell::FExisteTabela(m_conexao, QStringLiteral("MEUMENU")))
        PMontaMeuMenu(m_conexao, g.UsuarioAtual, m_menu->menuBar(), g.CodSistema);
    hide();
    PMostraSobre(m_menu);
    if (r.atualizarFilial && m_menu)
        // After the login's own loop: the register opens in the main window, over nothing modal.
        QTimer::singleShot(0, m_menu,
                           [menu = m_menu, filial = r.codEmpresa] { PAbreCadastroFilial(*menu, filial); });
}

void PAbreCadastroFilial(shell::TMenuPrin &menu, const QString &codEmpresa)
{
    const QString item = QStringLiteral("CdFili");
    if (!menu.itemHabilitado(item))
        return;
    menu.executaItem(item);
    if (auto *f = qobject_cast<shell::TFrmCadastroBasico *>(menu.formAberto(QStringLiteral("CadFili"))))
        shell::PAbreAlteracaoNaChave(*f, codEmpresa);
}

void TTelaSenha::Image1Click()
{
    if (!Usuario->isEnabled() || !UsuarioExit2())
        return;
    // ADMIN too changes its password here, with the current one.
    const ResultadoLogin r = m_login->confereTrocaSenha(Usuario->text(), Senha->text());
    shell::mostraRecusa(this, r.recusa);
    if (r.desfecho == Desfecho::Encerrar) {
        QApplication::beep();
        PEncerraSistema();
        return;
    }
    if (r.desfecho == Desfecho::Recusado) {
        QApplication::beep();
        if (r.limparUsuario)
            Usuario->clear();
        if (r.limparSenha)
            Senha->clear();
        if (QLineEdit *foco = editDe(r.foco))
            foco->setFocus();
        return;
    }
    TFNovaSenha novaSenha(m_conexao, Usuario, Senha, this);
    novaSenha.exec();
}

void TTelaSenha::TempoOcioso1Ocioso()
{
    if (isVisible())
        return;
    TempoOcioso1->setActive(false);
    if (!PBloqueia() && m_menu)
        m_menu->close();
}

void TTelaSenha::PIniciaLeitorBiometrico()
{
    PanelBiometria->hide();
    try {
        if (!FIniciaLeitorBiometrico(m_conexao))
            return;
        TSenhaBiometrica *leitor = LeitorBiometrico();
        leitor->OnCapturaRecebida = nullptr;
        leitor->OnCapturaConcluida = [this](bool, const QString &) { PLeituraDigital(); };
        leitor->OnErroCaptura = [](const QString &t) {
            shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), t);
        };
        leitor->PAtribuiModo(TSenhaBiometrica::ModoLeitura);
        if (!m_usuariosBiometricos)
            // Switched-off users stay known, so that the login says why it refuses them.
            m_usuariosBiometricos = FCarregaUsuariosBiometricos(m_conexao, {}, false, false);
        leitor->PAtribuiCandidatos(*m_usuariosBiometricos);
        PanelBiometria->show();
    } catch (const std::exception &e) {
        const auto *negocio = dynamic_cast<const shell::ErroNegocio *>(&e);
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("Problemas ao iniciar leitor biomêtrico.\rMotivo: ") +
                                  (negocio ? negocio->texto() : QString::fromUtf8(e.what())));
    }
}

void TTelaSenha::PLiberaLeitor()
{
    if (TSenhaBiometrica *leitor = LeitorBiometrico())
        leitor->PLiberaLeitor();
    m_usuariosBiometricos.reset();
}

void TTelaSenha::PLeituraDigital()
{
    TSenhaBiometrica *leitor = LeitorBiometrico();
    if (!leitor || !m_usuariosBiometricos || FModeloLeitorDigital(m_conexao).isEmpty())
        return;
    const std::optional<TUsuarioBiometrico> u = leitor->FIdentificaUsuario(*m_usuariosBiometricos);
    // On the lock screen only the user who was working may come back.
    if (!u || (m_bloqueio && u->Usuario.trimmed() != Usuario->text().trimmed())) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              seguranca::kMsgPermissaoNaoConcedida);
        return;
    }
    Usuario->setText(u->Usuario);
    PValidaLogin(true);
}

void TTelaSenha::PReativaLeitor()
{
    LbAguardaLeitor->show();
    BtReativarLeitor->setEnabled(false);
    QCoreApplication::processEvents();
    TSenhaBiometrica *leitor = LeitorBiometrico();
    if (!leitor) {
        shell::mostraMensagem(
            shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
            QStringLiteral("Não foi encontrado leitor biométrico para ativar.\rVerifique se o "
                           "leitor está instalado corretamente e reinicie o sistema."));
    } else {
        try {
            if (leitor->FReativaLeitor()) {
                PIniciaLeitorBiometrico();
                shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                                      seguranca::kMsgReativacaoFeita);
            } else {
                shell::mostraMensagem(
                    shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                    QStringLiteral(
                        "Reativação não realizada.\rVerifique se o leitor está instalado corretamente."));
            }
        } catch (const shell::ErroNegocio &e) {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), e.texto());
        }
    }
    if (Usuario->isEnabled())
        Usuario->setFocus();
    LbAguardaLeitor->hide();
    BtReativarLeitor->setEnabled(true);
}

void TTelaSenha::PEncerraSistema()
{
    m_encerrar = true;
    done(QDialog::Rejected);
}

void TTelaSenha::BtCancelarClick()
{
    PEncerraSistema();
}

void TTelaSenha::reject()
{
    // The window's close box, Alt+F4 and Esc end the program, as "&Sair" does.
    PEncerraSistema();
}

TDefineSenhaAdmin::TDefineSenhaAdmin(TLogin &login, QWidget *parent) : QDialog(parent), m_login(login)
{
    setObjectName(QStringLiteral("DefineSenhaAdmin"));
    setWindowTitle(QStringLiteral("Senha do Administrador"));
    auto *aviso = new QLabel(QStringLiteral("Defina a senha do usuário ADMIN para o primeiro acesso."), this);
    SenhaNova = new QLineEdit(this);
    SenhaNova->setObjectName(QStringLiteral("SenhaNova"));
    ConfirmaSenha = new QLineEdit(this);
    ConfirmaSenha->setObjectName(QStringLiteral("ConfirmaSenha"));
    for (QLineEdit *e : {SenhaNova, ConfirmaSenha}) {
        e->setMaxLength(8);
        e->setEchoMode(QLineEdit::Password);
        PMantemMaiusculas(e);
    }
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    auto *sair = new QPushButton(QStringLiteral("&Sair"), this);
    // Enter walks the two fields; only Enter on the confirmation (or on Ok) confirms.
    BtOk->setAutoDefault(false);
    sair->setAutoDefault(false);
    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Digite a Nova Senha:"), SenhaNova);
    campos->addRow(QStringLiteral("Confirme a Senha:"), ConfirmaSenha);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(sair);
    auto *tudo = new QVBoxLayout(this);
    tudo->addWidget(aviso);
    tudo->addLayout(campos);
    tudo->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &TDefineSenhaAdmin::BtOkClick);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->executa(ConfirmaSenha, Qt::Key_Return, [this] { BtOk->click(); });
}

void TDefineSenhaAdmin::BtOkClick()
{
    if (shell::mostraRecusa(this, m_login.definirSenhaAdmin(SenhaNova->text(), ConfirmaSenha->text()))) {
        accept();
        return;
    }
    SenhaNova->clear();
    ConfirmaSenha->clear();
    SenhaNova->setFocus();
}

} // namespace seguranca
