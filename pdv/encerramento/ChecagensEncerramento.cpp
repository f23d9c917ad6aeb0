#include "pdv/encerramento/ChecagensEncerramento.h"

#include "clients/AcessoCliente.h"
#include "clients/MensagensClientes.h"
#include "pdv/ChecagensPdv.h"
#include "pdv/MensagensPdv.h"
#include "registers/AcessoCadastros.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Textos.h"
#include "shell/texto/Validacao.h"

namespace pdv {

using shell::Recusa;

namespace {

const QString kHoraEmBranco = QStringLiteral("  :  ");

bool dataEmBranco(const QString &texto)
{
    return texto.trimmed().isEmpty() || texto == shell::DataEmBranco;
}

bool horaEmBranco(const QString &texto)
{
    return texto.trimmed().isEmpty() || texto == kHoraEmBranco;
}

// "99:99" as the mask leaves it; an hour typed with one digit (" 9:30") is a time too.
bool horaValida(const QString &texto)
{
    const QStringList partes = texto.split(QLatin1Char(':'));
    if (partes.size() != 2)
        return false;
    const QString h = partes[0].trimmed(), m = partes[1].trimmed();
    if (h.isEmpty() || m.isEmpty() || !shell::FSoDigitos(h) || !shell::FSoDigitos(m))
        return false;
    return h.toInt() < 24 && m.toInt() < 60;
}

Recusa recusa(const QString &texto, const QString &campo, bool limpa = false)
{
    Recusa r = Recusa::de(texto, campo);
    if (limpa)
        r.limpando();
    return r;
}

} // namespace

void AcrescimoChange(EstadoEncerramento &e)
{
    e.VlrAcrescimoPrazo = {};
}

QString FTextoTotalComAcrescimo(const EstadoEncerramento &e)
{
    if (shell::FArredonda(4, e.Acrescimo).zero())
        return {};
    return QStringLiteral("Com Acréscimo: ") +
           shell::formataMascara(QStringLiteral("#,##0.00"), e.TotalGeral - e.Desconto + e.Acrescimo);
}

void AcrescimoExit(EstadoEncerramento &e)
{
    if (e.Acrescimo.zero())
        e.VlrAcrescimoPrazo = {};
    PValorTroco(e);
}

Recusa AcrescimoExit2(EstadoEncerramento &e)
{
    // Floored as everywhere else: a discount above the total never leaves a negative amount to pay.
    const Decimal aPagar = e.TotalGeral + e.Acrescimo - e.Desconto;
    e.TotalVenda = aPagar.negativo() ? Decimal() : aPagar;
    e.TotalRestante = e.TotalVenda > e.ValorPago ? e.TotalVenda - e.ValorPago : Decimal();
    if (shell::FArredonda(2, e.ValorPago) >= shell::FArredonda(2, aPagar))
        return {};
    // Without a surcharge what is missing is payment: the cash field takes what is typed next, not the
    // surcharge, which would raise the sale instead.
    return recusa(kMsgAcrescimoMaiorQuePago,
                  e.Acrescimo.zero() ? QStringLiteral("Entrada") : QStringLiteral("Acrescimo"));
}

ObservacaoValidada FValidaObservacao(const QString &texto)
{
    ObservacaoValidada r;
    r.texto = shell::FQuebraLinhas(texto, 60);
    const int linhas = r.texto.isEmpty() ? 0 : r.texto.count(QLatin1Char('\n')) + 1;
    if (linhas >= 4)
        r.recusa = recusa(kMsgObservacaoLinhas, QStringLiteral("Observacao"));
    // A memo keeps its line breaks; any other control character is refused as in every text field.
    else if (const QString c = shell::FRecusaCaractereControle(
                 QString(texto).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')),
                 QStringLiteral("Observação"));
             !c.isEmpty())
        r.recusa = recusa(c, QStringLiteral("Observacao"));
    return r;
}

DataEntregaVerificada DataEntregaExit2(const QString &texto, bool habilitado, bool comEnter,
                                       const QDate &dataMovimento, const QDate &hoje, int anoBase)
{
    DataEntregaVerificada r;
    r.texto = texto;
    if (!habilitado)
        return r;
    if (dataEmBranco(texto)) {
        if (comEnter)
            r.texto = dataMovimento.toString(QStringLiteral("dd/MM/yyyy"));
        return r;
    }
    std::vector<shell::Aviso> avisos;
    try {
        r.texto = shell::FCompletaData(texto, hoje, anoBase, avisos);
    } catch (const shell::ErroConversao &) {
        r.texto.clear();
        r.recusa = recusa(shell::kMsgDataInvalidaExclamacao, QStringLiteral("DataEntrega"), true);
        return r;
    }
    r.recusa.avisos = avisos;
    if (!shell::FDataValida(r.texto)) {
        r.texto.clear();
        r.recusa = recusa(shell::kMsgDataInvalidaExclamacao, QStringLiteral("DataEntrega"), true);
        r.recusa.avisos = avisos;
        return r;
    }
    if (shell::textoParaData(r.texto) < dataMovimento) {
        r.texto.clear();
        r.recusa = recusa(QStringLiteral("Data de entrega não pode ser menor que a data de movimento!"),
                          QStringLiteral("DataEntrega"), true);
        r.recusa.avisos = avisos;
    }
    return r;
}

HoraEntregaVerificada HoraEntregaExit2(const QString &hora, bool dataEmBranco, bool habilitado, bool comEnter,
                                       const QTime &agora, bool usaPrioridadeEntrega)
{
    HoraEntregaVerificada r;
    const QString agoraTexto = agora.toString(QStringLiteral("HH:mm"));
    if (habilitado && !dataEmBranco) {
        if (horaEmBranco(hora))
            r.texto = agoraTexto;
        else if (horaValida(hora))
            r.texto = hora;
        else {
            r.recusa = recusa(QStringLiteral("Hora inválida!"), QStringLiteral("HoraEntrega"), true);
            return r;
        }
        r.foco = usaPrioridadeEntrega ? QStringLiteral("CbPrioridade") : QStringLiteral("BtOkEncerra");
        return r;
    }
    if (habilitado && horaEmBranco(hora) && comEnter) {
        r.texto = agoraTexto;
        r.foco = QStringLiteral("BtOkEncerra");
    }
    return r;
}

ClienteReceber CodClienteExit2(db::Conexao &conexao, const QString &codigo, bool habilitado)
{
    ClienteReceber r;
    r.codigo = codigo;
    if (!habilitado)
        return r;
    if (codigo.trimmed().isEmpty()) {
        static_cast<Recusa &>(r) = recusa(clientes::kMsgClienteEmBranco, QStringLiteral("CodCliente"));
        return r;
    }
    r.codigo = shell::FZeroEsquerda(codigo, 8);
    const db::Resultado cli = clientes::registroCliente(conexao, r.codigo);
    if (cli.vazio()) {
        static_cast<Recusa &>(r) = recusa(clientes::kMsgClienteNaoCadastrado, QStringLiteral("CodCliente"));
        return r;
    }
    const auto linha = cli.primeira();
    // Blocked or inactive: the client is dropped and the tab's OK stops at the empty field.
    if (linha.texto(u"CLIBLOQUEADO") == QLatin1String("S")) {
        r.codigo.clear();
        r.avisa(QStringLiteral("Cliente Bloqueado."));
        return r;
    }
    if (linha.texto(u"ATIVO") == QLatin1String("N")) {
        r.codigo.clear();
        r.avisa(QStringLiteral("Cliente Inativo."));
        return r;
    }
    r.nome = linha.texto(u"NOME");
    r.codPrazo = linha.texto(u"CODPRAZO").trimmed();
    return r;
}

Recusa CtaCxaVdVistaExit2(db::Conexao &conexao, const QString &conta, bool habilitado)
{
    if (!habilitado || FContaDaTela(conta).isEmpty())
        return {};
    if (FConfereContaCaixa(conexao, conta, QStringLiteral("ContaCxa")).aceita())
        return {};
    return recusa(kMsgContaCaixaInvalida, QStringLiteral("ContaCxa"), true);
}

Recusa TipoDoctoExit2(db::Conexao &conexao, const QString &codigo, bool habilitado, bool listaComFoco)
{
    if (!habilitado)
        return {};
    if (codigo.trimmed().isEmpty()) {
        if (listaComFoco)
            return {};
        return recusa(QStringLiteral("Tipo de documento não pode ficar em branco!"),
                      QStringLiteral("TipoDocto"));
    }
    if (shell::nomeCadastrado(conexao, cadastros::pesquisaTiposDocumento(), codigo.trimmed()))
        return {};
    return recusa(QStringLiteral("Tipo de documento não encontrado!"), QStringLiteral("TipoDocto"), true);
}

Recusa FClienteBloqueado(db::Conexao &conexao, const QString &codCliente)
{
    if (codCliente.trimmed().isEmpty())
        return {};
    const auto cliente = clientes::leCliente(conexao, shell::FZeroEsquerda(codCliente, 8));
    if (!cliente || cliente->bloqueado != QLatin1String("S"))
        return {};
    return Recusa::de(QStringLiteral("Esta forma de pagamento não pode ser usada para cliente bloqueado!"),
                      {}, shell::TipoMensagem::Informacao);
}

bool FClienteNaoIdentificado(const QString &codCliente2)
{
    return codCliente2 == QLatin1String("00000000");
}

Recusa FVerificaRentabilidade(const EstadoEncerramento &e)
{
    if (e.Desconto > e.TotalGeral && e.Troco > Decimal())
        return Recusa::de(QStringLiteral("Não e possível calcular a rentabilidade, pois o valor da troca\r é "
                                         "maior que o pedido de origem."));
    if (e.ValorPago > Decimal())
        return {};
    return Recusa::de(
        QStringLiteral("Não é possível calcular a rentabilidade.\rFavor informar as formas de pagto."));
}

Recusa FVerificaTipoOperacaoTroca(const QString &tpOpTroca)
{
    if (!tpOpTroca.trimmed().isEmpty())
        return {};
    return Recusa::de(
        QStringLiteral("Não foi cadastrado um tipo de operação para troca!\rVerifique a sua configuração."));
}

} // namespace pdv
