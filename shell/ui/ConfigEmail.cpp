#include "shell/ui/ConfigEmail.h"
#include "shell/ui/TecladoDialogo.h"

#include "shell/inicio/Sondas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/ProgressoNFSE.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace shell {

namespace {

void aviso(const QString &texto)
{
    mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção!"), texto);
}

} // namespace

TfEnviarEmail::TfEnviarEmail(QWidget *parent, db::Conexao *conexao, const QString &arquivo)
    : QDialog(parent), m_arquivo(arquivo)
{
    setObjectName(QStringLiteral("fEnviarEmail"));
    setWindowTitle(QStringLiteral("Formulário de Configuração e Envio de E-mails"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    tbsMain = new QTabWidget(this);
    tsConfiguracao = new QWidget;
    tsTeste = new QWidget;
    tbsMain->addTab(tsConfiguracao, QStringLiteral("Configuração"));
    tbsMain->addTab(tsTeste, QStringLiteral("Envio"));

    auto *openvio = new QGroupBox(QStringLiteral(" Opção de envio: "));
    rbComponenteNativo = new QRadioButton(QStringLiteral("Via Componente Nativo"));
    rbClienteEmail = new QRadioButton(QStringLiteral("Via MS - Outlook"));
    rbComponenteNativo->setChecked(true);
    lblClienteEmail = new QLabel;
    lblClienteEmail->setWordWrap(true);
    lblClienteEmail->setText(
        programaClienteEmail().isEmpty()
            ? QStringLiteral("Neste computador não há programa de e-mail para esta opção.")
            : QStringLiteral("A mensagem é aberta no programa de e-mail deste computador, "
                             "que faz o envio."));
    auto *layOpcao = new QVBoxLayout(openvio);
    layOpcao->addWidget(rbComponenteNativo);
    layOpcao->addWidget(rbClienteEmail);
    layOpcao->addWidget(lblClienteEmail);

    edtNomeEmpresa = new QLineEdit;
    edtDe = new QLineEdit;
    edtSMTP = new QLineEdit;
    lblSMTP = new QLabel(QStringLiteral("Servidor SMTP:"));
    cbxAutenticado = new QCheckBox(QStringLiteral("Autenticado"));
    cbxAutenticado->setChecked(true);
    pnlAutenticado = new QWidget;
    edtUsuario = new QLineEdit;
    edtSenha = new QLineEdit;
    edtSenha->setEchoMode(QLineEdit::Password);
    auto *layLogin = new QFormLayout(pnlAutenticado);
    layLogin->addRow(QStringLiteral("Usuário:"), edtUsuario);
    layLogin->addRow(QStringLiteral("Senha:"), edtSenha);

    auto *layConfig = new QFormLayout(tsConfiguracao);
    layConfig->addRow(openvio);
    layConfig->addRow(QStringLiteral("Nome do remetente:"), edtNomeEmpresa);
    layConfig->addRow(QStringLiteral("Email do remetente:"), edtDe);
    layConfig->addRow(lblSMTP, edtSMTP);
    layConfig->addRow(cbxAutenticado);
    layConfig->addRow(pnlAutenticado);

    lblDe = new QLabel;
    edtPara = new QLineEdit;
    edtAssunto = new QLineEdit;
    mmMensagem = new QPlainTextEdit;
    lblAnexo = new QLabel;
    lblAnexo->hide();
    lblWait = new QLabel(QStringLiteral("Aguarde... enviando e-mail"));
    lblWait->hide();
    btEnviar = new QPushButton(QStringLiteral("&Testar Envio"));
    auto *layTeste = new QFormLayout(tsTeste);
    layTeste->addRow(lblDe);
    layTeste->addRow(QStringLiteral("Para:"), edtPara);
    layTeste->addRow(QStringLiteral("Assunto:"), edtAssunto);
    layTeste->addRow(mmMensagem);
    layTeste->addRow(lblAnexo);
    layTeste->addRow(lblWait);
    layTeste->addRow(btEnviar);

    btOk = new QPushButton(QStringLiteral("&Salvar configurações"));
    btLimpar = new QPushButton(QStringLiteral("&Limpar"));
    btCancelar = new QPushButton(QStringLiteral("S&air"));
    for (QPushButton *b : {btEnviar, btOk, btLimpar, btCancelar})
        b->setAutoDefault(false);
    auto *layBotoes = new QHBoxLayout;
    layBotoes->addWidget(btOk);
    layBotoes->addWidget(btLimpar);
    layBotoes->addWidget(btCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tbsMain);
    layout->addLayout(layBotoes);

    connect(btOk, &QPushButton::clicked, this, &TfEnviarEmail::btOkClick);
    connect(btLimpar, &QPushButton::clicked, this, &TfEnviarEmail::btLimparClick);
    connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btEnviar, &QPushButton::clicked, this, [this] {
        try {
            btEnviarClick();
        } catch (const ErroNegocio &e) {
            aviso(e.texto());
        }
    });
    connect(rbComponenteNativo, &QRadioButton::clicked, this, &TfEnviarEmail::openvioClick);
    connect(rbClienteEmail, &QRadioButton::clicked, this, &TfEnviarEmail::openvioClick);
    connect(cbxAutenticado, &QCheckBox::clicked, this, &TfEnviarEmail::cbxAutenticadoClick);
    connect(tbsMain, &QTabWidget::currentChanged, this, &TfEnviarEmail::tbsMainChange);

    auto *teclado = new TecladoDialogo(this);
    teclado->livre(mmMensagem);
    for (QWidget *campo :
         std::initializer_list<QWidget *>{edtNomeEmpresa, edtDe, edtSMTP, edtUsuario, edtSenha, edtPara})
        teclado->confere(campo, [this, campo] { return verificaCampo(campo); });

    if (conexao)
        EmpresaUsaNFe = FUsaNFe(*conexao, globais().CodEmpresaAtual);
    carregaConfiguracao();
}

ConfiguracaoEmail TfEnviarEmail::configuracao() const
{
    ConfiguracaoEmail cfg;
    cfg.opcaoEnvio = rbClienteEmail->isChecked() ? OpcaoEnvioEmail::ClienteEmail : OpcaoEnvioEmail::Smtp;
    cfg.nomeEmpresa = edtNomeEmpresa->text().trimmed();
    cfg.de = edtDe->text().trimmed();
    cfg.servidorSmtp = edtSMTP->text().trimmed();
    cfg.autenticado = cbxAutenticado->isChecked();
    cfg.usuario = edtUsuario->text().trimmed();
    cfg.senha = edtSenha->text().trimmed();
    return cfg;
}

void TfEnviarEmail::carregaConfiguracao()
{
    const ConfiguracaoEmail cfg = carregaConfiguracaoEmail(m_arquivo, &m_existe);
    if (m_existe) {
        edtNomeEmpresa->setText(cfg.nomeEmpresa);
        edtDe->setText(cfg.de);
        edtSMTP->setText(cfg.servidorSmtp);
        cbxAutenticado->setChecked(cfg.autenticado);
        (cfg.opcaoEnvio == OpcaoEnvioEmail::ClienteEmail ? rbClienteEmail : rbComponenteNativo)
            ->setChecked(true);
        edtUsuario->setText(cfg.usuario);
        edtSenha->setText(cfg.senha);
        if (!cfg.recusaSenhas.isEmpty())
            aviso(cfg.recusaSenhas);
    } else {
        const QSignalBlocker bloqueio(tbsMain);
        tbsMain->setCurrentWidget(tsConfiguracao);
    }
    lblDe->setText(edtNomeEmpresa->text() + QStringLiteral(" - ") + edtDe->text());
    cbxAutenticadoClick();
}

void TfEnviarEmail::focaCampo(CampoEmail campo)
{
    QLineEdit *edit = nullptr;
    switch (campo) {
    case CampoEmail::Nome:
        edit = edtNomeEmpresa;
        break;
    case CampoEmail::De:
        edit = edtDe;
        break;
    case CampoEmail::Servidor:
        edit = edtSMTP;
        break;
    case CampoEmail::Usuario:
        edit = edtUsuario;
        break;
    case CampoEmail::Senha:
        edit = edtSenha;
        break;
    case CampoEmail::Para:
        edit = edtPara;
        break;
    case CampoEmail::Assunto:
        edit = edtAssunto;
        break;
    case CampoEmail::Nenhum:
        return;
    }
    const QSignalBlocker bloqueio(tbsMain);
    tbsMain->setCurrentWidget(campo == CampoEmail::Para || campo == CampoEmail::Assunto ? tsTeste
                                                                                        : tsConfiguracao);
    edit->setFocus();
}

void TfEnviarEmail::btOkClick()
{
    const ConfiguracaoEmail cfg = configuracao();
    try {
        if (configuracaoVazia(cfg)) {
            if (QFile::exists(m_arquivo) && !QFile::remove(m_arquivo))
                throw ErroNegocio(QStringLiteral("Não foi possível apagar o arquivo %1.").arg(m_arquivo));
            m_existe = false;
            mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"),
                           QStringLiteral("Configurações salvas com sucesso."));
            return;
        }
        const ErroCampoEmail erro = validaConfiguracaoEmail(cfg);
        if (!erro.ok()) {
            aviso(erro.texto);
            focaCampo(erro.campo);
            return;
        }
        gravaConfiguracaoEmail(m_arquivo, cfg);
        carregaConfiguracao();
        mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"),
                       QStringLiteral("Configurações salvas com sucesso."));
    } catch (const ErroNegocio &e) {
        aviso(QStringLiteral("Ocorreu o seguinte erro ao salvar os dados :") + e.texto());
    }
}

void TfEnviarEmail::btLimparClick()
{
    for (QLineEdit *e : {edtNomeEmpresa, edtDe, edtSMTP, edtUsuario, edtSenha, edtPara, edtAssunto})
        e->clear();
    mmMensagem->clear();
    lblDe->clear();
    const QSignalBlocker bloqueio(tbsMain);
    tbsMain->setCurrentWidget(tsConfiguracao);
    edtNomeEmpresa->setFocus();
}

void TfEnviarEmail::openvioClick()
{
    const bool smtp = rbComponenteNativo->isChecked();
    lblSMTP->setEnabled(smtp);
    edtSMTP->setEnabled(smtp);
    cbxAutenticado->setEnabled(smtp);
    if (!smtp)
        edtSMTP->clear();
    cbxAutenticado->setChecked(smtp);
    cbxAutenticadoClick();
}

void TfEnviarEmail::cbxAutenticadoClick()
{
    const bool ligado = cbxAutenticado->isChecked();
    if (!ligado) {
        edtUsuario->clear();
        edtSenha->clear();
    }
    pnlAutenticado->setEnabled(ligado);
}

void TfEnviarEmail::tbsMainChange(int pagina)
{
    if (tbsMain->widget(pagina) != tsTeste)
        return;
    const ConfiguracaoEmail cfg = configuracao();
    const bool algum = !cfg.nomeEmpresa.isEmpty() || !cfg.de.isEmpty() || !cfg.servidorSmtp.isEmpty();
    const bool login = !cfg.autenticado || (!cfg.usuario.isEmpty() && !cfg.senha.isEmpty());
    if (m_existe && algum && login)
        return;
    {
        const QSignalBlocker bloqueio(tbsMain);
        tbsMain->setCurrentWidget(tsConfiguracao);
    }
    aviso(QStringLiteral("Preencher todas as informações de configuração. "));
}

void TfEnviarEmail::aguarda(int ms)
{
    if (ms <= 0)
        return;
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

void TfEnviarEmail::btEnviarClick()
{
    if (rbComponenteNativo->isChecked())
        enviaSmtp();
    else
        enviaClienteEmail();
}

void TfEnviarEmail::enviaSmtp()
{
    if (edtPara->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("E-mail de destino não pode ficar em branco."));
        focaCampo(CampoEmail::Para);
        return;
    }
    if (edtAssunto->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Assunto não pode ficar em branco."));
        focaCampo(CampoEmail::Assunto);
        return;
    }
    EmailEnviado = true;
    lblWait->setText(QStringLiteral("Aguarde... enviando e-mail"));
    lblWait->show();
    lblWait->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    MensagemEmail msg;
    msg.para = edtPara->text();
    msg.assunto = edtAssunto->text();
    msg.corpo = mmMensagem->toPlainText();
    msg.partes = PartesMensagem;
    if (EmpresaUsaNFe && !Anexos.isEmpty())
        msg.anexos = Anexos;
    else if (!lblAnexo->text().trimmed().isEmpty())
        msg.anexos = {lblAnexo->text().trimmed()};

    const ResultadoEnvioEmail r = enviaEmailSmtp(configuracao(), msg);
    if (r.situacao == ResultadoEnvioEmail::Enviado) {
        lblWait->setText(QStringLiteral("E-mail(s) enviado(s) com sucesso!"));
        lblWait->repaint();
        aguarda(esperaSucessoMs);
        lblWait->hide();
        return;
    }
    EmailEnviado = false;
    lblWait->hide();
    if (r.situacao == ResultadoEnvioEmail::FalhaConexao) {
        aviso(QStringLiteral(
                  "Não foi possível conectar ao servidor de e-mail.\rReveja suas configurações.\r\nMotivo:") +
              r.motivo);
        const QSignalBlocker bloqueio(tbsMain);
        tbsMain->setCurrentWidget(tsConfiguracao);
    } else {
        aviso(QStringLiteral(
                  "Não foi possível enviar o e-mail ao destinatário.\rVerifique o e-mail de destino.\r\n"
                  "Motivo:") +
              r.motivo);
    }
}

void TfEnviarEmail::enviaClienteEmail()
{
    TMail mail;
    mail.NomeRemetente = edtNomeEmpresa->text().trimmed();
    mail.EmailRemetente = edtDe->text().trimmed();
    mail.Destinatarios = edtPara->text();
    mail.Assunto = edtAssunto->text();
    mail.Mensagem = mmMensagem->toPlainText();
    mail.Anexos = Anexos;
    if ((!EmpresaUsaNFe || Anexos.isEmpty()) && !lblAnexo->text().trimmed().isEmpty())
        mail.Anexos << lblAnexo->text().trimmed();
    EmailEnviado = true;
    // The progress window would cover the mail client's own window.
    QPointer<TFrmProgressoNFSE> progresso = janelaAberta<TFrmProgressoNFSE>();
    if (progresso && !progresso->isVisible())
        progresso = nullptr;
    if (progresso)
        progresso->hide();
    const ResultadoEnvioEmail r = EnviaEmailMAPI(mail);
    if (progresso)
        progresso->show();
    if (r.situacao != ResultadoEnvioEmail::Entregue) {
        EmailEnviado = false;
        throw ErroNegocio(shell::kMsgEmailNaoFoiEnviado +
                          (r.motivo.isEmpty() ? QString() : QStringLiteral("\r") + r.motivo));
    }
    // Handed over only: the mail client sends it (or not) on its own.
    lblWait->setText(QStringLiteral("Mensagem entregue ao programa de e-mail deste computador."));
    lblWait->show();
    aguarda(esperaSucessoMs);
    lblWait->hide();
}

bool TfEnviarEmail::verificaCampo(QWidget *campo)
{
    const auto falha = [&](const QString &texto) {
        aviso(texto);
        campo->setFocus();
        return false;
    };
    const auto texto = [](QLineEdit *e) { return e->text().trimmed(); };
    if (campo == edtNomeEmpresa && texto(edtNomeEmpresa).isEmpty())
        return falha(shell::kMsgNomeRemetenteEmBranco);
    if (campo == edtDe && texto(edtDe).isEmpty())
        return falha("E-mail não pode ficar em branco.");
    if (campo == edtDe && !FEmailValido(texto(edtDe)))
        return falha(shell::kMsgEmailEnvioInvalido);
    if (campo == edtSMTP && texto(edtSMTP).isEmpty())
        return falha(shell::kMsgServidorSmtpEmBranco);
    if (campo == edtSMTP && texto(edtSMTP).size() <= 3)
        return falha("Servidor SMTP inválido. É necessário um para enviar e-mails. ");
    if (campo == edtUsuario && texto(edtUsuario).isEmpty())
        return falha("Usuário não pode ficar em branco. ");
    if (campo == edtSenha && texto(edtSenha).isEmpty())
        return falha("Senha não pode ficar em branco. ");
    if (campo == edtPara && texto(edtPara).isEmpty())
        return falha("E-mail não pode ficar em branco.");
    if (campo == edtPara) {
        QString lista = texto(edtPara);
        lista.replace(QLatin1Char(';'), QLatin1Char(','));
        for (const QString &p : lista.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!FEmailValido(p.trimmed()))
                return falha("E-mail de destino inválido.");
    }
    return true;
}

bool FEnviaEmail(const QString &para, const QString &assunto, const QString &mensagem, const QString &anexo,
                 db::Conexao *conexao)
{
    auto form = std::make_unique<TfEnviarEmail>(nullptr, conexao);
    if (form->rbComponenteNativo->isChecked() && form->edtSMTP->text().trimmed().isEmpty()) {
        form->exec();
        return false;
    }
    form->edtPara->setText(para.trimmed());
    form->edtAssunto->setText(assunto.trimmed());
    form->mmMensagem->setPlainText(mensagem.trimmed());
    form->lblAnexo->setText(anexo.trimmed());
    form->btEnviarClick();
    return form->EmailEnviado;
}

} // namespace shell
