#include "Verificacoes.h"
#include "CamposCodificados.h"
#include "Cliente.h"

#include "clients/MensagensClientes.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"
#include "shell/inicio/Sondas.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Decimal.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/ValidaDocumentos.h"
#include "shell/texto/Validacao.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace clientes {

namespace {

using R = shell::Recusa;

R recusa(const QString &mensagem, const QString &pagina, const QString &campo, bool limpa = false,
         bool aviso = false)
{
    R r = recusaDoCliente(mensagem, pagina, campo,
                          aviso ? shell::TipoMensagem::Aviso : shell::TipoMensagem::Exclamacao);
    r.limpaCampo = limpa;
    r.silenciosa = mensagem.isEmpty(); // a refusal the form shows by the focus alone
    return r;
}

// The field is emptied on the screen model too, as the form will show it.
R recusaLimpando(TelaCliente &t, const QString &mensagem, const QString &pagina, const QString &campo,
                 bool aviso = false)
{
    t.define(campo, {});
    return recusa(mensagem, pagina, campo, true, aviso);
}

void avisa(R &r, const QString &texto)
{
    r.avisa(texto, shell::TipoMensagem::Aviso, TituloAviso);
}

ResultadoChave chave(R r, const QString &codigo = {})
{
    return {std::move(r), codigo};
}

R soAviso(const QString &texto)
{
    R r;
    avisa(r, texto);
    return r;
}

} // namespace

namespace {

bool existe(db::Conexao &c, const QString &sql, const QString &valor)
{
    return !c.consultar(sql, {{QStringLiteral("PV"), valor}}).vazio();
}

// A date edit left with its mask only, or its day part blank.
bool diaEmBranco(const QString &texto)
{
    return QString(texto.left(2)).remove(u'/').trimmed().isEmpty();
}

bool dataEmBranco(const QString &texto)
{
    return QString(texto).remove(u'/').trimmed().isEmpty();
}

// The date completed with the session's pivot and written back; none when it does not convert (a
// suspicious year's warning then in `avisos`).
std::optional<QDate> converteData(TelaCliente &t, const QString &campo, std::vector<shell::Aviso> &avisos)
{
    try {
        const QString completa =
            shell::FCompletaData(t.texto(campo), QDate::currentDate(), t.anoBase, avisos);
        if (!shell::FDataValida(completa))
            return std::nullopt;
        t.define(campo, completa);
        return QDate::fromString(completa, QStringLiteral("dd/MM/yyyy"));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// A date that does not convert, cleared; the warnings of its completion come first.
R dataInvalida(TelaCliente &t, const QString &pagina, const QString &campo, std::vector<shell::Aviso> avisos)
{
    R r = recusaLimpando(t, shell::kMsgDataInvalida, pagina, campo);
    r.avisos = std::move(avisos);
    return r;
}

// Compared as the save stores it.
QString documento(const QString &texto)
{
    return FDocumentoGravado(texto);
}

// The coded fields whose check is the plain look-up (the carrier and the country have their own).
const CampoCodificado *pesquisa(const QString &campo)
{
    const CampoCodificado *c = campoCodificado(campo);
    if (!c || campo.compare(u"CodOpCel", Qt::CaseInsensitive) == 0 ||
        campo.compare(u"CodPais", Qt::CaseInsensitive) == 0)
        return nullptr;
    return c;
}

R parteNfe(const ParametrosCliente &p, const TelaCliente &t, const char *campo, int maximo, const char *nome)
{
    const QString c = QLatin1String(campo);
    if (!t.habilitado(c))
        return {};
    const QString texto = t.texto(c);
    const QString rotulo = QString::fromUtf8(nome);
    if (texto.size() > maximo)
        return recusa(rotulo + QStringLiteral(" não pode ter mais do que %1 caracteres.").arg(maximo),
                      PaginaCobranca, c, false, true);
    if (p.usaREDF && texto.trimmed().isEmpty())
        return recusa(rotulo + QStringLiteral(" não pode ficar em branco."), PaginaCobranca, c, false, true);
    return {};
}

} // namespace

shell::Recusa recusaDoCliente(const QString &mensagem, const QString &pagina, const QString &campo,
                              shell::TipoMensagem tipo)
{
    shell::Recusa r = shell::Recusa::de(mensagem, campo, tipo);
    r.comTitulo(TituloRecusa).naPagina(pagina);
    return r;
}

QString TelaCliente::texto(const QString &campo) const
{
    const auto it = campos.find(campo);
    return it == campos.end() ? QString() : it->second;
}

ParametrosCliente FCarregaParametrosCliente(db::Conexao &c)
{
    ParametrosCliente p;
    p.bloqCgcInvCli = FValorParametro(c, "PARACAD", "BLOQCGCINVCLI");
    p.bloqIeInvCli = FValorParametro(c, "PARACAD", "BLOQIEINVCLI");
    p.codClienteEmp = FValorParametro(c, "PARACAD", "CODCLIENTEEMP");
    p.obrigaLimiteCredito = FValorParametro(c, "PARACAD", "OBRIGALIMITECREDITO");
    p.dataNascimentoObrigatorio = FValorParametro(c, "PARATLM", "DATANASCIMENTOOBRIGATORIO");
    p.bloqueiaCpfCgc = FValorParametro(c, "PARAFAT", "BLOQUEIACPFCGC");
    p.usaNotaEletronica = FUsaNotaEletronica(c);
    return p;
}

ParametrosCliente FCarregaParametrosCliente(db::Conexao &c, const shell::Sessao &sessao)
{
    ParametrosCliente p = FCarregaParametrosCliente(c);
    p.usaREDF = shell::FUtilizaREDF(c, sessao.CodEmpresaAtual);
    p.confereEmail = sessao.variante(QStringLiteral("ConfereEmailCliente"));
    return p;
}

ResultadoChave CodClieExit2(db::Conexao &c, const ParametrosCliente &p, TelaCliente &t)
{
    const QString campo = QStringLiteral("CodCliente");
    if (!t.habilitado(campo))
        return {};
    if (t.texto(campo).trimmed().isEmpty())
        return chave(recusa(shell::kMsgCodigoEmBrancoPonto, PaginaDadosIniciais, campo));
    const QString codigo = shell::FZeroEsquerda(t.texto(campo), 8);
    t.define(campo, codigo);
    t.buscaPorCnpj = false;
    const bool achou = existe(c, QStringLiteral("SELECT 1 FROM CLIENTE WHERE CODCLIENTE = :PV"), codigo);
    if (t.modo == u"I") {
        if (achou && p.codClienteEmp == u"M")
            return chave(recusaLimpando(t, QStringLiteral("Cliente já cadastrado."), PaginaDadosIniciais,
                                        campo, true));
        return {};
    }
    if (!achou)
        return chave(recusaLimpando(t, shell::kMsgCodigoNaoCadastradoPonto, PaginaDadosIniciais, campo));
    return chave({}, codigo);
}

shell::Recusa Dt_NascimentoExit2(const ParametrosCliente &p, TelaCliente &t)
{
    const QString campo = QStringLiteral("Dt_Nascimento");
    if (!t.habilitado(campo))
        return {};
    if (!diaEmBranco(t.texto(campo))) {
        if (std::vector<shell::Aviso> avisos; !converteData(t, campo, avisos))
            return dataInvalida(t, PaginaComplementares, campo, std::move(avisos));
        return {};
    }
    if (t.texto(QStringLiteral("CodTipoPes")) == u"F" && p.dataNascimentoObrigatorio == u"S")
        return recusa(QStringLiteral("Data de nascimento é de preenchimento obrigatório para pessoa física."),
                      PaginaComplementares, campo, false, true);
    return {};
}

shell::Recusa Dt_CadastroExit2(TelaCliente &t)
{
    const QString campo = QStringLiteral("Dt_Cadastro");
    if (!t.habilitado(campo))
        return {};
    if (dataEmBranco(t.texto(campo))) {
        t.define(campo, t.dataMovAtual);
        return recusa(QStringLiteral("Esta data não pode ficar em branco."), PaginaDadosIniciais, campo);
    }
    if (std::vector<shell::Aviso> avisos; !converteData(t, campo, avisos))
        return dataInvalida(t, PaginaDadosIniciais, campo, std::move(avisos));
    return {};
}

shell::Recusa Dt_ValCadExit2(TelaCliente &t)
{
    const QString campo = QStringLiteral("Dt_ValCad");
    if (!t.habilitado(campo) || diaEmBranco(t.texto(campo)))
        return {};
    std::vector<shell::Aviso> avisos;
    const std::optional<QDate> validade = converteData(t, campo, avisos);
    if (!validade)
        return dataInvalida(t, PaginaDadosIniciais, campo, std::move(avisos));
    // Only read to compare: its own check warns of it.
    TelaCliente copia = t;
    const std::optional<QDate> cadastro = converteData(copia, QStringLiteral("Dt_Cadastro"), avisos);
    if (cadastro && *cadastro > *validade)
        return recusaLimpando(t, QStringLiteral("Validade do cadastro menor que a data do cadastro."),
                              PaginaDadosIniciais, campo);
    return {};
}

shell::Recusa NomeExit2(const TelaCliente &t)
{
    const QString campo = QStringLiteral("Nome");
    if (t.habilitado(campo) && t.texto(campo).trimmed().isEmpty())
        return recusa(kMsgNomeEmBranco, PaginaDadosIniciais, campo);
    return {};
}

std::optional<Decimal> FLeLimiteCredito(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return Decimal();
    return shell::FLeNumeroDigitado(texto, 2);
}

shell::Recusa FValidaLimiteCredito(const ParametrosCliente &p, TelaCliente &t)
{
    const QString campo = QStringLiteral("LimiteCredito");
    const std::optional<Decimal> lido = FLeLimiteCredito(t.texto(campo));
    const Decimal valor = lido.value_or(Decimal());
    QString mensagem;
    if (!lido) {
        mensagem = QStringLiteral("Valor inválido no campo Limite de Crédito.");
    } else if (p.obrigaLimiteCredito == u"S") {
        if (!(valor > Decimal()))
            mensagem = QStringLiteral("O limite de crédito deve ser maior que zero.");
    } else if (valor < Decimal()) {
        mensagem = QStringLiteral("Limite de crédito não pode ser menor que zero.");
    }
    if (mensagem.isEmpty())
        return {};
    t.define(campo, QStringLiteral("0"));
    return recusa(mensagem, PaginaDadosIniciais, campo, false, true);
}

shell::Recusa EnderecoExit2(const ParametrosCliente &p, const TelaCliente &t)
{
    const QString campo = QStringLiteral("Endereco");
    if (t.habilitado(campo) && !p.usaNotaEletronica && t.texto(campo).trimmed().isEmpty())
        return recusa(QStringLiteral("Endereço não pode ficar em branco."), PaginaDadosIniciais, campo);
    return {};
}

shell::Recusa FValidaBairro(const ParametrosCliente &p, const TelaCliente &t)
{
    const QString campo = QStringLiteral("Bairro");
    if (p.usaREDF && t.habilitado(campo) && t.texto(campo).trimmed().isEmpty())
        return recusa(QStringLiteral("Bairro não pode ficar em branco."), PaginaDadosIniciais, campo, false,
                      true);
    return {};
}

shell::Recusa EstadoExit2(db::Conexao &c, TelaCliente &t)
{
    const QString campo = QStringLiteral("Estado");
    if (!t.habilitado(campo))
        return {};
    const QString estado = t.texto(campo).trimmed();
    if (estado.isEmpty())
        return recusa(clientes::kMsgEstadoEmBranco, PaginaDadosIniciais, campo);
    if (!cadastros::FEstadoCadastrado(c, estado))
        return recusaLimpando(t, QStringLiteral("O estado não está cadastrado."), PaginaDadosIniciais, campo);
    return {};
}

shell::Recusa CodCidadeExit2(db::Conexao &c, TelaCliente &t)
{
    const QString campo = QStringLiteral("CodCidade");
    if (!t.habilitado(campo))
        return {};
    if (t.texto(campo).trimmed().isEmpty())
        return recusa(QStringLiteral("Cidade não pode ficar em branco."), PaginaDadosIniciais, campo);
    const QString codigo = shell::FZeroEsquerda(t.texto(campo), 5);
    t.define(campo, codigo);
    if (t.modo == u"C" || t.modo == u"P")
        return {};
    if (!cadastros::FCidadeNoEstado(c, codigo, t.texto(QStringLiteral("Estado"))))
        return recusaLimpando(t, QStringLiteral("Código da cidade não cadastrada."), PaginaDadosIniciais,
                              campo);
    return {};
}

shell::Recusa CelularExit2(TelaCliente &t)
{
    const QString celular = t.texto(QStringLiteral("Celular")).trimmed();
    if (celular.isEmpty())
        return {};
    const QString ddd = QStringLiteral("PrefixCelular");
    if (t.malaDireta && t.texto(ddd).trimmed().isEmpty())
        return recusaLimpando(t,
                              QStringLiteral("Se informar o celular deverá também informar seu código DDD."),
                              PaginaDadosIniciais, ddd);
    if (celular.size() <= 3)
        return recusaLimpando(t, QStringLiteral("Número de celular inválido."), PaginaDadosIniciais, ddd);
    return {};
}

shell::Recusa CodOpCelExit2(db::Conexao &c, TelaCliente &t, bool porEnter)
{
    const QString campo = QStringLiteral("CodOpCel");
    const QString celular = t.texto(QStringLiteral("Celular")).trimmed();
    const QString codigo = t.texto(campo).trimmed();
    if (codigo.isEmpty()) {
        if (!porEnter && !celular.isEmpty() && t.malaDireta &&
            t.texto(QStringLiteral("PrefixCelular")).trimmed().isEmpty())
            return recusaLimpando(
                t, QStringLiteral("Se informar o celular deverá também informar seu código DDD."),
                PaginaDadosIniciais, QStringLiteral("Celular"));
        return {};
    }
    if (!shell::FValidaInteiro(codigo))
        return recusaLimpando(t, clientes::kMsgCodigoOperadoraCelularInvalido, PaginaDadosIniciais, campo);
    const QString padded = shell::FZeroEsquerda(codigo, 3);
    t.define(campo, padded);
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT PREFIXO, PREFIXOFIM FROM OPERADORASCEL WHERE CODOPCEL = :PCOD"),
                    {{QStringLiteral("PCOD"), padded}});
    if (r.vazio())
        return recusaLimpando(t, clientes::kMsgOperadoraCelularNaoCadastrada, PaginaDadosIniciais, campo);
    // Prefixes are texts: "95" lies between "91" and "99", "90" does not.
    const QString prefixo = celular.left(2);
    const QString inicio = r.primeira().texto(u"PREFIXO").trimmed();
    const QString fim = r.primeira().texto(u"PREFIXOFIM").trimmed();
    if (prefixo < inicio || (!fim.isEmpty() && prefixo > fim))
        return recusaLimpando(t, QStringLiteral("Número de celular fora da faixa de prefixos da operadora."),
                              PaginaDadosIniciais, campo);
    return {};
}

shell::Recusa CodTipoPesExit2(TelaCliente &t)
{
    const QString campo = QStringLiteral("CodTipoPes");
    if (!t.habilitado(campo))
        return {};
    const QString tipo = t.texto(campo).trimmed();
    if (tipo.isEmpty())
        return recusa(QStringLiteral("Tipo de pessoa não pode ficar em branco."), PaginaDadosIniciais, campo);
    if (tipo != u"F" && tipo != u"J")
        return recusa(clientes::kMsgTipoPessoaInvalido, PaginaDadosIniciais, campo);
    return {};
}

ResultadoChave CGCCPFExit2(db::Conexao &c, const ParametrosCliente &p, TelaCliente &t)
{
    const QString campo = QStringLiteral("CGCCPF");
    if (!t.habilitado(campo))
        return {};
    const QString doc = documento(t.texto(campo));
    const bool exterior = t.texto(QStringLiteral("Estado")).trimmed() == u"EX";
    QString tipo = t.texto(QStringLiteral("CodTipoPes")).trimmed();
    ResultadoChave r;
    if (!doc.isEmpty() && !exterior &&
        ((tipo == u"F" && doc.size() <= 10) || (tipo == u"J" && doc.size() < 14)))
        return chave(recusa(QStringLiteral("CNPJ/CPF incompleto."), PaginaDadosIniciais, campo));
    if (doc.isEmpty()) {
        if (t.buscaPorCnpj || p.bloqCgcInvCli == u"S")
            return chave(
                recusa(QStringLiteral("CNPJ/CPF não pode ficar em branco."), PaginaDadosIniciais, campo));
        avisa(r, QStringLiteral("Atenção: CNPJ/CPF está em branco."));
    }
    if (doc.size() == 11)
        tipo = QStringLiteral("F");
    else if (doc.size() == 14)
        tipo = QStringLiteral("J");
    if (!tipo.isEmpty())
        t.define(QStringLiteral("CodTipoPes"), tipo);
    if (t.texto(campo).isEmpty() && !t.okComFoco)
        return chave(recusa(QStringLiteral("CNPJ/CPF em branco."), PaginaDadosIniciais, campo));
    if (doc.isEmpty())
        return r;
    if (!exterior && (tipo == u"F" || tipo == u"J") && !shell::FValidaCpfCnpj(doc, tipo)) {
        const QString mensagem =
            tipo == u"F" ? QStringLiteral("CPF inválido.") : QStringLiteral("CGC inválido.");
        if (p.bloqCgcInvCli == u"S") {
            ResultadoChave falha = chave(recusaLimpando(t, mensagem, PaginaDadosIniciais, campo));
            falha.avisos = r.avisos;
            return falha;
        }
        avisa(r, mensagem);
    }
    if ((t.modo == u"I" || t.modo == u"A") && !t.buscaPorCnpj &&
        !c.consultar(
              QStringLiteral("SELECT 1 FROM CLIENTE WHERE CGCCPF = :PCPFCGC AND CODCLIENTE <> :PCODCLIENTE"),
              {{QStringLiteral("PCPFCGC"), doc},
               {QStringLiteral("PCODCLIENTE"), t.texto(QStringLiteral("CodCliente"))}})
             .vazio()) {
        const QString mensagem =
            tipo == u"J" ? QStringLiteral("CGC já informado.") : QStringLiteral("CPF já informado.");
        const QString regra = p.bloqueiaCpfCgc;
        if (regra == u"1") {
            avisa(r, mensagem);
        } else if (regra == u"0" || regra == u"2" || regra.isEmpty()) {
            ResultadoChave falha = chave(recusaLimpando(t, mensagem, PaginaDadosIniciais, campo));
            falha.avisos = r.avisos;
            return falha;
        }
    }
    if (t.buscaPorCnpj && (t.modo == u"A" || t.modo == u"C" || t.modo == u"E")) {
        const db::Resultado achado = c.consultar(
            QStringLiteral(
                "SELECT FIRST 1 CODCLIENTE FROM CLIENTE WHERE CGCCPF = :PCPFCGC ORDER BY CODCLIENTE"),
            {{QStringLiteral("PCPFCGC"), doc}});
        if (achado.vazio()) {
            t.define(QStringLiteral("CodTipoPes"), {});
            ResultadoChave falha =
                chave(recusaLimpando(t, clientes::kMsgClienteNaoCadastrado, PaginaDadosIniciais, campo));
            falha.avisos = r.avisos;
            return falha;
        }
        // Nothing is said: the form shows the client found by its code.
        r.silenciosa = true;
        r.codigoEncontrado = achado.primeira().texto(u"CODCLIENTE");
    }
    return r;
}

shell::Recusa InscEstExit2(const ParametrosCliente &p, TelaCliente &t)
{
    const QString campo = QStringLiteral("InscEst");
    const QString inscricao = t.texto(campo).trimmed();
    if (inscricao == u"ISENTO" || inscricao == u"NAO INSCRITO" || inscricao == u"NÃO INSCRITO" ||
        t.texto(QStringLiteral("CodTipoPes")).trimmed() == u"F")
        return {};
    const QString estado = t.texto(QStringLiteral("Estado")).trimmed();
    if (estado.isEmpty())
        return recusa(clientes::kMsgEstadoEmBranco, PaginaDadosIniciais, QStringLiteral("Estado"));
    const bool bloqueia = p.bloqIeInvCli == u"S";
    if (inscricao.isEmpty()) {
        if (bloqueia)
            return recusaLimpando(t, QStringLiteral("Inscrição estadual não pode ficar em branco."),
                                  PaginaDadosIniciais, campo);
        return soAviso(QStringLiteral("Atenção: Inscrição estadual está em branco."));
    }
    if (estado != u"EX" && !shell::FValidaInscricaoEstadual(inscricao, estado)) {
        const QString mensagem = QStringLiteral("Inscrição estadual inválida para o estado.");
        if (bloqueia)
            return recusaLimpando(t, mensagem, PaginaDadosIniciais, campo);
        return soAviso(mensagem);
    }
    return {};
}

shell::Recusa FValidaPesquisa(db::Conexao &c, TelaCliente &t, const QString &campo)
{
    const CampoCodificado *p = pesquisa(campo);
    if (!p)
        throw std::invalid_argument("campo sem pesquisa: " + campo.toStdString());
    const QString texto = t.texto(campo).trimmed();
    if (!t.habilitado(campo) || texto.isEmpty())
        return {};
    const QString pagina = QString::fromUtf16(p->pagina);
    db::Valor valor;
    if (p->largura == 0) {
        if (!shell::FValidaInteiro(texto))
            return recusaLimpando(t, QString::fromUtf16(p->invalido), pagina, campo);
        valor = std::int64_t(texto.toLongLong());
    } else {
        const QString codigo = shell::FZeroEsquerda(texto, p->largura);
        t.define(campo, codigo);
        valor = codigo;
    }
    // Table and column come from the fixed table above.
    const bool achou = !c.consultar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :PV")
                                        .arg(QString::fromUtf16(p->tabela), QString::fromUtf16(p->coluna)),
                                    {{QStringLiteral("PV"), valor}})
                            .vazio();
    if (achou)
        return {};
    if (p->limpa)
        return recusaLimpando(t, QString::fromUtf16(p->naoCadastrado), pagina, campo, p->aviso);
    return recusa(QString::fromUtf16(p->naoCadastrado), pagina, campo, false, p->aviso);
}

shell::Recusa FValidaEnderecoNfe(const ParametrosCliente &p, const TelaCliente &t)
{
    return parteNfe(p, t, "EnderecoNfe", 40, "Endereço");
}

shell::Recusa FValidaNumeroNfe(const ParametrosCliente &p, const TelaCliente &t)
{
    return parteNfe(p, t, "NumeroNfe", 5, "Número");
}

shell::Recusa FValidaComplementoNfe(const ParametrosCliente &p, const TelaCliente &t)
{
    return parteNfe(p, t, "ComplementoNfe", 15, "Complemento");
}

shell::Recusa FValidaEnderecoOutro(TelaCliente &t, const QString &sufixo, bool botaoSairComFoco)
{
    if (botaoSairComFoco)
        return R::semTexto({});
    const QString campo = QStringLiteral("Endereco") + sufixo;
    if (t.modo == u"I" && t.texto(campo).trimmed().isEmpty())
        t.define(campo, t.texto(QStringLiteral("Endereco")));
    return {};
}

shell::Recusa FValidaEstadoOutro(db::Conexao &c, TelaCliente &t, const QString &sufixo)
{
    const QString campo = QStringLiteral("Estado") + sufixo;
    const QString estado = t.texto(campo).trimmed();
    if (estado.isEmpty()) {
        if (t.modo == u"I") {
            t.define(campo, t.texto(QStringLiteral("Estado")));
            // The main state's city comes with it: a copied address without its city is refused by
            // every NF-e ("Cidade de entrega do cliente sem código de município").
            const QString cidade = QStringLiteral("CodCidade") + sufixo;
            if (t.texto(cidade).trimmed().isEmpty())
                t.define(cidade, t.texto(QStringLiteral("CodCidade")));
        }
        return {};
    }
    if (!cadastros::FEstadoCadastrado(c, estado))
        return recusaLimpando(t, shell::kMsgEstadoNaoCadastradoPonto, PaginaCobranca, campo);
    return {};
}

shell::Recusa FValidaCidadeOutra(db::Conexao &c, TelaCliente &t, const QString &sufixo)
{
    const QString campo = QStringLiteral("CodCidade") + sufixo;
    if (!t.habilitado(campo) || t.texto(campo).trimmed().isEmpty())
        return {};
    const QString codigo = shell::FZeroEsquerda(t.texto(campo), 5);
    t.define(campo, codigo);
    if (t.modo == u"C" || t.modo == u"P")
        return {};
    if (!cadastros::FCidadeNoEstado(c, codigo, t.texto(QStringLiteral("Estado") + sufixo)))
        return recusaLimpando(t, shell::kMsgCidadeNaoCadastrada, PaginaCobranca, campo);
    return {};
}

shell::Recusa CodFornecExit2(db::Conexao &c, TelaCliente &t)
{
    const QString campo = QStringLiteral("CodFornec");
    if (t.texto(campo).trimmed().isEmpty())
        return {};
    const QString codigo = shell::FZeroEsquerda(t.texto(campo), 6);
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT * FROM FORNECE WHERE (CODFORNEC = :PCODFORNEC)"),
                    {{QStringLiteral("PCODFORNEC"), codigo}});
    if (r.vazio())
        return recusaLimpando(t, kMsgFornecedorInvalido, PaginaComplementares, campo, true);
    if (documento(r.primeira().texto(u"CGCCPF")) != documento(t.texto(QStringLiteral("CGCCPF"))) &&
        !t.fornecedorOutroDocumento)
        return recusa(PerguntaFornecedorOutroDocumento, PaginaComplementares, campo);
    t.define(campo, codigo);
    t.define(QStringLiteral("MostraFornecedor"), r.primeira().texto(u"NOME"));
    return {};
}

shell::Recusa FConfereEmail(const ParametrosCliente &p, const TelaCliente &t)
{
    R r;
    if (!p.confereEmail || (t.modo != u"I" && t.modo != u"A"))
        return r;
    const QString email = t.texto(QStringLiteral("EMail")).trimmed();
    if (email.isEmpty())
        avisa(r, QStringLiteral("Campo e-mail está em branco."));
    if (!email.contains(u'@') || email != email.toLower())
        avisa(r, QStringLiteral("O e-email informado não é válido."));
    return r;
}

shell::Recusa FValidaPais(db::Conexao &c, TelaCliente &t)
{
    const QString campo = QStringLiteral("CodPais");
    if (t.texto(campo).trimmed().isEmpty())
        return {};
    const QString codigo = shell::FZeroEsquerda(t.texto(campo), 4);
    t.define(campo, codigo);
    if (!existe(c, QStringLiteral("SELECT 1 FROM PAISES WHERE CODPAIS = :PV"), codigo))
        return recusaLimpando(t, shell::kMsgCodigoNaoCadastrado, PaginaDadosIniciais, campo, true);
    return {};
}

ResultadoChave FValidaDados(db::Conexao &c, const ParametrosCliente &p, TelaCliente &t)
{
    if (t.entradaChave && t.modo != u"I")
        return CGCCPFExit2(c, p, t);
    const std::function<R()> verificacoes[] = {
        [&] { return Dt_NascimentoExit2(p, t); },
        [&] { return Dt_CadastroExit2(t); },
        [&] { return Dt_ValCadExit2(t); },
        [&] { return NomeExit2(t); },
        [&] { return FValidaLimiteCredito(p, t); },
        [&] { return EnderecoExit2(p, t); },
        [&] { return FValidaBairro(p, t); },
        [&] { return EstadoExit2(c, t); },
        [&] { return CodCidadeExit2(c, t); },
        [&] { return CelularExit2(t); },
        [&] { return CodOpCelExit2(c, t); },
        [&] { return CodTipoPesExit2(t); },
        [&] { return CGCCPFExit2(c, p, t); },
        [&] { return InscEstExit2(p, t); },
        [&] { return FValidaPesquisa(c, t, QStringLiteral("CodClasCli")); },
        [&] { return FValidaPesquisa(c, t, QStringLiteral("CodSegmento")); },
        [&] { return FValidaPesquisa(c, t, QStringLiteral("CodVendend1")); },
        [&] { return FValidaPesquisa(c, t, QStringLiteral("CodTranspt")); },
        [&] { return FValidaPesquisa(c, t, QStringLiteral("CodPrazo")); },
        [&] { return FValidaPesquisa(c, t, QStringLiteral("CodTVenda")); },
        [&] { return FValidaPesquisa(c, t, QStringLiteral("CtCtBred")); },
        [&] { return FValidaEnderecoOutro(t, QStringLiteral("Cob")); },
        [&] { return FValidaEnderecoNfe(p, t); },
        [&] { return FValidaNumeroNfe(p, t); },
        [&] { return FValidaComplementoNfe(p, t); },
        [&] { return FValidaEstadoOutro(c, t, QStringLiteral("Cob")); },
        [&] { return FValidaCidadeOutra(c, t, QStringLiteral("Cob")); },
        [&] { return FValidaEnderecoOutro(t, QStringLiteral("Ent")); },
        [&] { return FValidaEstadoOutro(c, t, QStringLiteral("Ent")); },
        [&] { return FValidaCidadeOutra(c, t, QStringLiteral("Ent")); },
        [&] { return CodFornecExit2(c, t); },
        [&] { return FConfereEmail(p, t); },
        [&] { return FValidaPesquisa(c, t, QStringLiteral("CodRota")); },
        [&] { return p.usaNotaEletronica ? FValidaPais(c, t) : R{}; },
    };
    std::vector<shell::Aviso> avisos;
    for (const auto &verifica : verificacoes) {
        R r = verifica();
        avisos.insert(avisos.end(), r.avisos.begin(), r.avisos.end());
        if (r.recusada()) {
            r.avisos = std::move(avisos);
            return chave(std::move(r));
        }
    }
    R r;
    r.avisos = std::move(avisos);
    return chave(std::move(r));
}

namespace {

const char *const PartesEndereco[] = {"Endereco", "Bairro", "CodCidade", "Estado", "Cep"};

QStringList endereco(const TelaCliente &t, const QString &sufixo)
{
    QStringList partes;
    for (const char *parte : PartesEndereco)
        partes << t.texto(QLatin1String(parte) + sufixo).trimmed();
    return partes;
}

} // namespace

std::vector<PerguntaEndereco> FEnderecosAlterados(db::Conexao &c, const TelaCliente &t)
{
    std::vector<PerguntaEndereco> perguntas;
    if (t.modo != u"A")
        return perguntas;
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT ENDERECO, BAIRRO, CODCIDADE, ESTADO, CEP FROM CLIENTE "
                                   "WHERE CODCLIENTE = :CODCLIENTE"),
                    {{QStringLiteral("CODCLIENTE"), t.texto(QStringLiteral("CodCliente"))}});
    if (r.vazio())
        return perguntas;
    QStringList guardado;
    for (const char *coluna : {"ENDERECO", "BAIRRO", "CODCIDADE", "ESTADO", "CEP"})
        guardado << r.primeira().texto(QString::fromLatin1(coluna)).trimmed();
    const QStringList principal = endereco(t, {});
    if (principal == guardado)
        return perguntas;
    const struct
    {
        const char *sufixo, *pergunta;
    } outros[] = {{"Ent", "Deseja que o endereço de entrega seja o mesmo do endereço principal?"},
                  {"Cob", "Deseja que o endereço de cobrança seja o mesmo do endereço principal?"}};
    for (const auto &o : outros)
        if (endereco(t, QLatin1String(o.sufixo)) != principal)
            perguntas.push_back({QLatin1String(o.sufixo), QString::fromUtf8(o.pergunta)});
    return perguntas;
}

void PEsvaziaEndereco(TelaCliente &t, const QString &sufixo)
{
    for (const char *parte : PartesEndereco)
        t.define(QLatin1String(parte) + sufixo, {});
}

void PCopiaEndereco(TelaCliente &t)
{
    for (const char *sufixo : {"Cob", "Ent"}) {
        const QString s = QLatin1String(sufixo);
        if (endereco(t, s).join(QString()).isEmpty())
            for (const char *parte : PartesEndereco)
                t.define(QLatin1String(parte) + s, t.texto(QLatin1String(parte)));
    }
}

QString FMontaLiberados(const QStringList &marcados, int larguraCodigo)
{
    QString texto;
    for (const QString &item : marcados)
        texto += item.left(larguraCodigo) + QLatin1Char('/');
    return texto;
}

bool FEstaLiberado(const QString &liberados, const QString &codigo)
{
    return shell::FContem(codigo, liberados);
}

shell::Recusa FVerificaSelecoes(int prazos, int formas)
{
    if (prazos > MaximoPrazos || formas > MaximoFormas)
        return recusa(
            QStringLiteral(
                "O número máximo de seleções foi excedido. Selecione até 10 prazos e até 13 formas."),
            PaginaComplementares,
            prazos > MaximoPrazos ? QStringLiteral("CheckListPr") : QStringLiteral("CheckListFr"));
    return {};
}

shell::Recusa TipoClienteExit2(TelaCliente &t)
{
    const QString campo = QStringLiteral("TipoCliente");
    const QString texto = t.texto(campo).trimmed();
    if (texto.isEmpty())
        return {};
    bool ok = false;
    const int tipo = texto.toInt(&ok);
    if (ok && shell::FSoDigitos(texto) && tipo >= 0 && tipo <= 7)
        return {};
    return recusaLimpando(t, QStringLiteral("Tipo de cliente não existente."), PaginaComplementares, campo);
}

shell::Recusa FValidaCartao(TelaCliente &t, int cartao)
{
    const QString campo = QStringLiteral("CartaoCredito%1").arg(cartao);
    const QString texto = t.texto(campo).trimmed();
    if (!texto.isEmpty() && !shell::FSoDigitos(texto))
        return recusaLimpando(t, QStringLiteral("O cartão só pode conter números."), PaginaComplementares,
                              campo);
    return {};
}

shell::Recusa FValidaVencimentoCartao(TelaCliente &t, int cartao)
{
    const QString campo = QStringLiteral("VencCartao%1").arg(cartao);
    const QString texto = t.texto(campo).trimmed();
    if (texto.isEmpty())
        return {};
    if (!shell::FSoDigitos(texto))
        return recusaLimpando(t, QStringLiteral("O vencimento só pode conter números."), PaginaComplementares,
                              campo);
    const int dia = texto.toInt();
    if (dia < 1 || dia > 31)
        return recusaLimpando(t, QStringLiteral("O vencimento tem que ser menor que 31 e maior que zero."),
                              PaginaComplementares, campo);
    t.define(campo, shell::FZeroEsquerda(QString::number(dia), 2));
    return {};
}

QString FOperadoraDoCelular(db::Conexao &c, const QString &celular)
{
    const QString numero = celular.trimmed();
    if (numero.size() <= 2)
        return {};
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT FIRST 1 CODOPCEL FROM OPERADORASCEL WHERE "
                                   "(COALESCE(PREFIXOFIM, '') = '' AND PREFIXO = :PPREFIXO) OR "
                                   "(PREFIXO <= :PPREFIXO AND PREFIXOFIM >= :PPREFIXO) ORDER BY CODOPCEL"),
                    {{QStringLiteral("PPREFIXO"), numero.left(2)}});
    return r.vazio() ? QString() : shell::FZeroEsquerda(r.primeira().texto(u"CODOPCEL"), 3);
}

QString FPrazoProtesto(const QString &texto)
{
    const Decimal valor = shell::FValorDigitado(texto, 0);
    return valor < Decimal() ? QStringLiteral("0") : texto;
}

bool FUsaNotaEletronica(db::Conexao &c)
{
    for (const char *tabela : {"PARANFE", "PARANFSE"}) {
        if (!shell::FExisteCampo(c, QLatin1String(tabela), QStringLiteral("TIPOAMBIENTE")))
            continue;
        if (!c.consultar(QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE TIPOAMBIENTE IS NOT NULL AND "
                                        "TRIM(TIPOAMBIENTE) <> ''")
                             .arg(QLatin1String(tabela)))
                 .vazio())
            return true;
    }
    return false;
}

} // namespace clientes
