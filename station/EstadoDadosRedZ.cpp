#include "EstadoDadosRedZ.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

namespace posto {

namespace {

bool emBranco(QString texto)
{
    return texto.remove(QLatin1Char('/')).trimmed().isEmpty();
}

} // namespace

TEstadoDadosRedZ::TEstadoDadosRedZ(db::Conexao &conexao, const QString &codEmpresa, int anoBase)
    : m_cx(conexao), m_empresa(codEmpresa), m_anoBase(anoBase)
{
    PEstadoInicial();
}

void TEstadoDadosRedZ::aviso(const QString &texto)
{
    mensagens.push_back({shell::TipoMensagem::Aviso, texto, QStringLiteral("Aviso")});
}

void TEstadoDadosRedZ::botoesModo(bool ligados)
{
    for (BotaoRedZ b :
         {BotaoRedZ::Inc, BotaoRedZ::Alt, BotaoRedZ::Exc, BotaoRedZ::Cons, BotaoRedZ::Lista, BotaoRedZ::Pesq})
        define(b, ligados);
}

void TEstadoDadosRedZ::limpaCampos()
{
    ecf.clear();
    data.clear();
    numero.clear();
    valores.fill(Decimal());
    mostrado.reset();
}

void TEstadoDadosRedZ::PEstadoInicial()
{
    modo = shell::ModoTela::Nenhum;
    status.clear();
    pesquisa = false;
    consultada = false;
    limpaCampos();
    pesqEcf.clear();
    pesqData.clear();
    encontrados.clear();
    chaveHabilitada = numeroHabilitado = valoresHabilitados = false;
    botoesModo(true);
    define(BotaoRedZ::Ok, false);
    define(BotaoRedZ::Cancelar, false);
    foco = CampoRedZ::Incluir;
}

bool TEstadoDadosRedZ::PExecutaOpcao(shell::ModoTela novoModo)
{
    if (novoModo != shell::ModoTela::Inclusao && !FExistemDadosRedZ(m_cx, m_empresa)) {
        aviso(QStringLiteral("Não Existe Dados Gerais da Redução Z Cadastrado !"));
        limpaCampos();
        return false;
    }
    if (novoModo == shell::ModoTela::Pesquisa) {
        modo = novoModo;
        status = QStringLiteral("Pesquisa");
        pesquisa = true;
        pesqEcf.clear();
        pesqData.clear();
        encontrados.clear();
        botoesModo(false);
        foco = CampoRedZ::PesqEcf;
        return true;
    }
    define(BotaoRedZ::Ok, true);
    define(BotaoRedZ::Cancelar, true);
    botoesModo(false);
    // Alteração and Exclusão of a consulted row work on it; anything else starts at the key.
    const bool daConsulta = consultada && mostrado && novoModo != shell::ModoTela::Inclusao &&
                            novoModo != shell::ModoTela::Consulta;
    consultada = false;
    modo = novoModo;
    if (modo == shell::ModoTela::Inclusao)
        status = QStringLiteral("Inclusão");
    else if (modo == shell::ModoTela::Alteracao)
        status = QStringLiteral("Alteração");
    else if (modo == shell::ModoTela::Exclusao)
        status = QStringLiteral("Exclusão");
    else
        status = QStringLiteral("Consulta");
    if (daConsulta) {
        chaveHabilitada = numeroHabilitado = false;
        valoresHabilitados = modo == shell::ModoTela::Alteracao;
        foco = valoresHabilitados ? CampoRedZ::GrandeTotal : CampoRedZ::Ok;
        return true;
    }
    limpaCampos();
    voltaAoEcf();
    return true;
}

void TEstadoDadosRedZ::voltaAoEcf()
{
    chaveHabilitada = true;
    numeroHabilitado = valoresHabilitados = false;
    foco = CampoRedZ::Ecf;
}

bool TEstadoDadosRedZ::ECFExit()
{
    if (ecf.trimmed().isEmpty()) {
        aviso(QStringLiteral("ECF não pode ficar em branco !!!"));
        foco = CampoRedZ::Ecf;
        return false;
    }
    ecf = shell::FZeroEsquerda(ecf, 4);
    foco = CampoRedZ::Data;
    return true;
}

void TEstadoDadosRedZ::NumUltRedExit()
{
    if (!numero.trimmed().isEmpty())
        numero = shell::FZeroEsquerda(numero, 4);
    foco = CampoRedZ::GrandeTotal;
}

bool TEstadoDadosRedZ::dataValida(QString &texto, QDate &valor, bool embrancoPermitido)
{
    valor = QDate();
    if (emBranco(texto)) {
        if (embrancoPermitido)
            return true;
        aviso(QStringLiteral("Data da Última Redução Z não pode ficar em branco !!!"));
        return false;
    }
    QString completa;
    try {
        completa = shell::FCompletaData(texto, QDate::currentDate(), m_anoBase, mensagens);
    } catch (const shell::ErroConversao &) {
    }
    if (!shell::FDataValida(completa)) {
        aviso(QStringLiteral("Data Inválida !!!"));
        texto.clear();
        return false;
    }
    texto = completa;
    valor = shell::textoParaData(completa);
    return true;
}

void TEstadoDadosRedZ::mostra(const DadosRedZ &d)
{
    mostrado = d;
    ecf = d.pdv;
    data = d.data.toString(QStringLiteral("dd/MM/yyyy"));
    numero = d.numUltRed;
    valores = d.valores;
}

void TEstadoDadosRedZ::consultaMostrada()
{
    consultada = true;
    chaveHabilitada = numeroHabilitado = valoresHabilitados = false;
    botoesModo(false);
    define(BotaoRedZ::Ok, false);
    define(BotaoRedZ::Alt, true);
    define(BotaoRedZ::Exc, true);
    define(BotaoRedZ::Cancelar, true);
    foco = CampoRedZ::Cancelar;
}

bool TEstadoDadosRedZ::DtUltRedExit()
{
    if (!ECFExit())
        return false;
    QDate valor;
    if (!dataValida(data, valor, false)) {
        foco = CampoRedZ::Data;
        return false;
    }
    const std::optional<DadosRedZ> achado = FLeDadosRedZ(m_cx, m_empresa, ecf, valor);
    if (modo == shell::ModoTela::Inclusao) {
        if (achado) {
            aviso(mensagemRedZJaCadastrada());
            limpaCampos();
            voltaAoEcf();
            return false;
        }
    } else if (!achado) {
        aviso(mensagemRedZNaoLocalizada());
        limpaCampos();
        voltaAoEcf();
        return false;
    } else {
        mostra(*achado);
    }
    if (modo == shell::ModoTela::Consulta) {
        consultaMostrada();
        return true;
    }
    chaveHabilitada = false;
    if (modo == shell::ModoTela::Exclusao) {
        numeroHabilitado = valoresHabilitados = false;
        foco = CampoRedZ::Ok;
        return true;
    }
    numeroHabilitado = valoresHabilitados = true;
    foco = CampoRedZ::Numero;
    return true;
}

void TEstadoDadosRedZ::PesqEcfExit()
{
    if (!pesqEcf.trimmed().isEmpty())
        pesqEcf = shell::FZeroEsquerda(pesqEcf, 4);
    foco = CampoRedZ::PesqData;
}

bool TEstadoDadosRedZ::PesqDataExit()
{
    PesqEcfExit();
    QDate valor;
    if (!dataValida(pesqData, valor, true)) {
        foco = CampoRedZ::PesqData;
        return false;
    }
    encontrados = FPesquisaDadosRedZ(m_cx, m_empresa, pesqEcf, valor);
    if (encontrados.empty()) {
        aviso(mensagemRedZNaoLocalizada());
        pesqEcf.clear();
        pesqData.clear();
        foco = CampoRedZ::PesqEcf;
        return false;
    }
    foco = CampoRedZ::Grade;
    return true;
}

void TEstadoDadosRedZ::escolhePesquisa(int linha)
{
    if (linha < 0 || std::size_t(linha) >= encontrados.size())
        return;
    const DadosRedZ escolhido = encontrados[std::size_t(linha)];
    pesquisa = false;
    pesqEcf.clear();
    pesqData.clear();
    encontrados.clear();
    modo = shell::ModoTela::Consulta;
    status = QStringLiteral("Consulta");
    mostra(escolhido);
    consultaMostrada();
}

void TEstadoDadosRedZ::btLimpar()
{
    pesqEcf.clear();
    pesqData.clear();
    encontrados.clear();
    foco = CampoRedZ::PesqEcf;
}

DadosRedZ TEstadoDadosRedZ::dadosDosCampos() const
{
    DadosRedZ d;
    d.codEmpresa = mostrado ? mostrado->codEmpresa : m_empresa;
    d.pdv = mostrado ? mostrado->pdv : ecf;
    d.data = mostrado ? mostrado->data : QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
    d.numUltRed = numero;
    d.valores = valores;
    return d;
}

bool TEstadoDadosRedZ::grava()
{
    const DadosRedZ d = dadosDosCampos();
    if (modo == shell::ModoTela::Inclusao)
        PIncluiDadosRedZ(m_cx, d);
    else if (modo == shell::ModoTela::Alteracao)
        PAlteraDadosRedZ(m_cx, d);
    else
        PExcluiDadosRedZ(m_cx, d.codEmpresa, d.pdv, d.data);
    return true;
}

bool TEstadoDadosRedZ::perguntaExclusao() const
{
    return habilitado(BotaoRedZ::Ok) && !chaveHabilitada && modo == shell::ModoTela::Exclusao;
}

bool TEstadoDadosRedZ::BtOk()
{
    if (!habilitado(BotaoRedZ::Ok))
        return false;
    // The key not checked yet (Ok before Enter on the date): the check first, the save on the next Ok.
    if (chaveHabilitada) {
        DtUltRedExit();
        return false;
    }
    if (modo != shell::ModoTela::Inclusao && modo != shell::ModoTela::Alteracao &&
        modo != shell::ModoTela::Exclusao)
        return false;
    if (modo != shell::ModoTela::Exclusao)
        NumUltRedExit();
    try {
        grava();
    } catch (const shell::ErroNegocio &e) {
        aviso(e.texto());
        if (modo == shell::ModoTela::Inclusao) {
            // What was typed stays; the key can be corrected.
            chaveHabilitada = true;
            numeroHabilitado = valoresHabilitados = false;
            foco = CampoRedZ::Ecf;
        } else {
            limpaCampos();
            voltaAoEcf();
        }
        return false;
    } catch (const std::exception &e) {
        // Rolled back: the fields keep what was typed for another try.
        mensagens.push_back(
            {shell::TipoMensagem::Erro,
             QStringLiteral("Erro ao gravar os Dados da Redução Z:\r") + QString::fromUtf8(e.what()),
             QStringLiteral("Erro")});
        return false;
    }
    limpaCampos();
    voltaAoEcf();
    return true;
}

bool TEstadoDadosRedZ::esc()
{
    if (habilitado(BotaoRedZ::Inc))
        return true;
    PEstadoInicial();
    return false;
}

} // namespace posto
