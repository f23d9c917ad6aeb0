#include "billing/boletos/BoletasFatura.h"

#include "billing/boletos/NossoNumero.h"
#include "billing/boletos/PrazosSemBoleto.h"
#include "billing/boletos/Titulo.h"
#include "orders/Pedidos.h"
#include "printing/ConfiguracaoImpressao.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/financeiro/Parcelas.h"
#include "shell/financeiro/TitulosReceber.h"
#include "shell/inicio/Sondas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

namespace boletos {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const QString kFormatoValor = QStringLiteral("###,###,##0.00");

QString dataTexto(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

TituloBoleta tituloDaLinha(const db::Linha &l)
{
    TituloBoleta t;
    t.codEmpresa = l.texto(u"CODEMPRESA");
    t.codCliente = l.texto(u"CODCLIENTE");
    t.tipoDocto = l.texto(u"TIPODOCTO");
    t.codDocto = l.texto(u"CODDOCTO");
    t.numDocOrig = l.texto(u"NUMDOCORIG");
    t.situacao = l.texto(u"SITUACAO").trimmed();
    t.observacao = l.texto(u"OBSERVACAO");
    t.emissao = l.data(u"DT_EMISSAO");
    t.vencimento = l.data(u"DT_VENCIMENTO");
    t.valorAberto = l.decimal(u"VALORDOCTO") - l.decimal(u"VALORDESC") - l.decimal(u"VALORPAGO") -
                    l.decimal(u"VALORDEVOL");
    return t;
}

std::vector<TituloBoleta> titulos(const db::Resultado &r)
{
    std::vector<TituloBoleta> v;
    for (const db::Linha &l : r)
        v.push_back(tituloDaLinha(l));
    return v;
}

QString numDocOrig(const PedidoBoletas &pedido)
{
    return QStringLiteral("51") + pedido.numOrdem.trimmed();
}

std::optional<db::Linha> linhaCadBolC(db::Conexao &conexao, const QString &codBanco)
{
    const db::Resultado r = conexao.consultar(S("SELECT * FROM CADBOLC WHERE CODBANCO = :B"),
                                              {{S("B"), codBanco.left(4).trimmed()}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

// The payer's address: the billing one when its street is filled.
struct EnderecoSacado
{
    QString rua, bairro, cep, codCidade;
};
EnderecoSacado enderecoSacado(const db::Linha &c)
{
    const bool cobranca = !c.texto(u"ENDERECOCOB").trimmed().isEmpty();
    EnderecoSacado e;
    e.rua = c.texto(cobranca ? u"ENDERECOCOB" : u"ENDERECO").trimmed();
    e.bairro = c.texto(cobranca ? u"BAIRROCOB" : u"BAIRRO").trimmed();
    e.cep = c.texto(cobranca ? u"CEPCOB" : u"CEP").trimmed();
    const QString codCidadeCob = c.texto(u"CODCIDADECOB").trimmed();
    e.codCidade = codCidadeCob.isEmpty() ? c.texto(u"CODCIDADE").trimmed() : codCidadeCob;
    return e;
}

std::optional<db::Linha> cliente(db::Conexao &conexao, const LeCliente &leCliente, const QString &codCliente)
{
    if (!leCliente)
        return std::nullopt;
    const db::Resultado r = leCliente(conexao, codCliente.trimmed());
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

QString textoErro(const std::exception &e)
{
    if (const auto *n = dynamic_cast<const shell::ErroNegocio *>(&e))
        return n->texto();
    return QString::fromUtf8(e.what());
}

// Clears the flag however the run ends, so the form can close again.
struct Sinalizador
{
    explicit Sinalizador(bool &f) : flag(f) { flag = true; }
    ~Sinalizador() { flag = false; }
    bool &flag;
};

} // namespace

QString FMsgSemTabulacao(const QString &banco)
{
    return S("Não existe tabulação cadastrada para o banco ") + banco + S(". Utilizar a opção") + S("\r") +
           S("\"Cadastros - Bancos/Agências/Contas - Boletas\" para cadastrá-la.") + S("\r") +
           S("A boleta não será impressa.");
}

QString FMsgDocumentoPago(const QString &numDocOrig)
{
    return S("O Documento ") + numDocOrig + S(" já está pago e não irá gerar boleta.");
}

QString FMsgFalhaGravacao(const QString &codDocto, const QString &motivo, bool nossoNumero)
{
    return S(nossoNumero
                 ? "Atenção! Não foi possível efetuar a gravação de banco, carteira e nosso número\rpara o "
                   "documento "
                 : "Atenção! Não foi possível efetuar a gravação de banco e carteira\rpara o documento ") +
           codDocto + S(".") + S("\r") +
           S("Utilize a rotina de Emissão de boletos do contas a receber para imprimir este boleto.") +
           S("\r") + S("Anote o motivo abaixo e caso ele se repita, informar ao suporte Kvz.") + S("\r") +
           S("Motivo: ") + motivo;
}

bool ParametrosBoletas::permiteAposFaturar() const
{
    return !(impBoletaAposFaturar.trimmed() == QLatin1String("S") && !preImpresso() &&
             bancoCartBoletaNF.mid(3, 8).trimmed().isEmpty());
}

ParametrosBoletas FCarregaParametrosBoletas(db::Conexao &conexao)
{
    ParametrosBoletas p;
    const auto valor = [&](const char *tabela, const char *coluna) {
        return shell::FValorParametro(conexao, tabela, coluna);
    };
    p.impBoletaAposFaturar = valor("PARAFAT", "IMPBOLETAAPOSFATURAR");
    p.tipoImpBoleta = valor("PARAFAT", "TIPOIMPBOLETA");
    {
        // not trimmed: the bank and the portfolio are told by their places
        const db::Resultado r = conexao.consultar(S("SELECT BANCOCARTBOLETANF FROM PARAFAT"));
        p.bancoCartBoletaNF = r.vazio() ? QString() : r.primeira().texto(u"BANCOCARTBOLETANF");
    }
    p.tipoMensagemBoleta = valor("PARAFAT", "TIPOMENSAGEMBOLETA").toInt();
    if (shell::FExisteCampo(conexao, S("PARAFAT"), S("IMPBOLETAPP")))
        p.impBoletaPP = valor("PARAFAT", "IMPBOLETAPP").toInt();
    if (shell::FExisteCampo(conexao, S("PARAFAT"), S("IMPRESSORABOLETA")))
        p.impressoraBoleta = valor("PARAFAT", "IMPRESSORABOLETA");
    p.emiteBoletaNFVista = valor("PARANF", "EMITEBOLETANFVISTA") == QLatin1String("S");
    p.boletosDoOrcamento = valor("PARACAD", "HABILITACAMPOSINTEGCONDPAG") == QLatin1String("S");
    const db::Resultado rec =
        conexao.consultar(S("SELECT TAXAJUROS, JUROSVMDOLAR, TIPOJUROS, MENSAGEMFIXABOLETA FROM PARAREC"));
    if (!rec.vazio()) {
        const db::Linha &l = rec.primeira();
        p.taxaJuros = l.decimal(u"TAXAJUROS");
        p.jurosVmDolar = l.decimal(u"JUROSVMDOLAR");
        p.tipoJuros = l.texto(u"TIPOJUROS").trimmed();
        p.mensagemFixaBoleta = l.texto(u"MENSAGEMFIXABOLETA");
    }
    return p;
}

OfertaBoletas FOfertaBoletas(db::Conexao &conexao, const ParametrosBoletas &p, const PedidoBoletas &pedido)
{
    OfertaBoletas o;
    if (pedido.codPrazo.trimmed() == QLatin1String("000") && !p.emiteBoletaNFVista)
        return o;
    if (p.impBoletaAposFaturar.trimmed() != QLatin1String("S") || !p.permiteAposFaturar())
        return o;
    // also when the operation generates no receivables
    if (FPrazoNaoGeraBoleto(conexao, pedido.codPrazo)) {
        o.acao = OfertaBoletas::Acao::Aviso;
        o.aviso = kMsgPrazoSemBoleto;
        return o;
    }
    if (!pedido.geraBoleto)
        return o;
    o.acao = OfertaBoletas::Acao::EscolheBanco;
    o.modo = p.preImpresso() ? 1 : 0;
    return o;
}

QString FSubstituiInstrucao(const QString &instrucao, const Decimal &valorAberto, const ParametrosBoletas &p)
{
    const auto f = [](const Decimal &v) { return shell::formataMascara(kFormatoValor, v); };
    const shell::Encargos umDia =
        shell::PCalculaJurosMulta(p.tipoJuros, valorAberto, p.taxaJuros, 1, 0, p.jurosVmDolar);
    QString r = instrucao;
    r = shell::FSubstituiTexto(r, S("$TJM"), f(p.taxaJuros));
    r = shell::FSubstituiTexto(r, S("$TJD"), f(p.taxaJuros / Decimal(30)));
    r = shell::FSubstituiTexto(r, S("$VJD"), f(umDia.juros));
    r = shell::FSubstituiTexto(r, S("$VMU"), f(valorAberto * p.jurosVmDolar / Decimal(100)));
    return r;
}

std::vector<TituloBoleta> FTitulosBoleta(db::Conexao &conexao, const PedidoBoletas &pedido)
{
    return titulos(conexao.consultar(
        S("SELECT * FROM DOCUREC WHERE CODEMPRESA = :PCODEMPRESA AND NUMDOCORIG = :PDOCUREC ORDER BY "
          "DT_VENCIMENTO"),
        {{S("PCODEMPRESA"), pedido.codEmpresa}, {S("PDOCUREC"), numDocOrig(pedido)}}));
}

std::vector<TituloBoleta> FTitulosPreImpresso(db::Conexao &conexao, const ParametrosBoletas &p,
                                              const PedidoBoletas &pedido)
{
    if (p.boletosDoOrcamento) {
        const db::Resultado r = pedidos::FLe(conexao, pedidos::Tabela::Cabecalho,
                                             {pedido.codEmpresa, S("51"), pedido.numOrdem.trimmed()});
        const QString codOrc = r.vazio() ? QString() : r.primeira().texto(u"CODORC").trimmed();
        if (!codOrc.isEmpty())
            return titulos(conexao.consultar(
                S("SELECT * FROM DOCUREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND TIPODOCTO IN ('OR', "
                  "'RL') AND CODDOCTO STARTING WITH :O AND CODBANCO = '9999' AND CODCART = '999' ORDER BY "
                  "DT_VENCIMENTO"),
                {{S("E"), pedido.codEmpresa}, {S("C"), pedido.codCliente.trimmed()}, {S("O"), codOrc}}));
    }
    return FTitulosBoleta(conexao, pedido);
}

void PAtualizaDocuRecBoleta(db::Conexao &conexao, const QString &codBanco, const QString &codCart,
                            const QString &nossoNumero, const QString &codDocto, const QString &tipoDocto,
                            const QString &codCliente, const QString &codEmpresa)
{
    const QString banco = shell::FZerosEsquerdaNFe(codBanco.trimmed(), 4);
    const QString carteira = codCart.left(3).trimmed().leftJustified(3, QLatin1Char(' '));
    shell::PExecutaUnidade(conexao, [&] {
        shell::PGravaBoletaTitulo(db::EscopoTransacao(conexao, S("PAtualizaDocuRecBoleta")),
                                  {codEmpresa, codCliente, tipoDocto, codDocto}, banco, carteira,
                                  nossoNumero);
    });
}

shell::Recusa FConfereParamRem(db::Conexao &conexao, const QString &codEmpresa, const BancoEscolhido &b)
{
    const db::Resultado r = conexao.consultar(S("SELECT CODBANCO, TIPOCARTEIRA FROM PARAMREM WHERE "
                                                "CODEMPRESA = :E AND CODBANCO = :B AND AGENCIA = :A "
                                                "AND CONTA = :C AND NOCONVENIO = :N"),
                                              {{S("E"), codEmpresa},
                                               {S("B"), b.codBanco},
                                               {S("A"), b.agencia},
                                               {S("C"), b.conta},
                                               {S("N"), b.noConvenio}});
    if (!r.vazio() && r.primeira().texto(u"CODBANCO").trimmed() == QLatin1String("0104") &&
        r.primeira().texto(u"TIPOCARTEIRA").trimmed().isEmpty())
        return shell::Recusa::de(kMsgTipoCarteiraCef);
    return {};
}

void PImprimeBoletaBancaria(db::Conexao &conexao, const shell::Sessao &sessao, const ParametrosBoletas &p,
                            const PedidoBoletas &pedido, const BancoEscolhido &b, const LeCliente &leCliente,
                            SaidaBoletas &saida, bool &gerando)
{
    const db::Resultado rem = conexao.consultar(S("SELECT * FROM PARAMREM WHERE CODEMPRESA = :E AND CODBANCO "
                                                  "= :B AND AGENCIA = :A AND CONTA = :C AND "
                                                  "NOCONVENIO = :N"),
                                                {{S("E"), pedido.codEmpresa},
                                                 {S("B"), b.codBanco},
                                                 {S("A"), b.agencia},
                                                 {S("C"), b.conta},
                                                 {S("N"), b.noConvenio}});
    const auto colunaRem = [&](const char16_t *c) {
        return rem.vazio() ? QString() : rem.primeira().texto(c);
    };
    const QString banco = b.codBanco.mid(1, 3);
    const QString carteiraImpressa =
        banco == QLatin1String("001") ? b.carteira + S("-") + b.variacaoCarteira : b.carteira;
    bool comRegistro = true;
    {
        const db::Resultado c = conexao.consultar(S("SELECT COMREGIS FROM CARTEIR WHERE CODCART = :C"),
                                                  {{S("C"), b.carteira.trimmed()}});
        if (!c.vazio())
            comRegistro = c.primeira().texto(u"COMREGIS").trimmed() == QLatin1String("S");
    }
    const std::optional<db::Linha> cad = linhaCadBolC(conexao, b.codBanco);
    const db::Resultado filial = conexao.consultar(S("SELECT RAZAOSOCIAL FROM FILIAIS WHERE CODEMPRESA = :E"),
                                                   {{S("E"), pedido.codEmpresa}});
    const QString razaoSocial =
        filial.vazio() ? QString() : filial.primeira().texto(u"RAZAOSOCIAL").trimmed();
    const int indiceImpressora = p.impressoraBoleta ? impressao::FIndiceImpressora(*p.impressoraBoleta) : -1;
    const std::vector<TituloBoleta> lista = FTitulosBoleta(conexao, pedido);

    Sinalizador sinal(gerando);
    for (const TituloBoleta &t : lista) {
        if (t.situacao == QLatin1String("2")) {
            saida.avisa({shell::TipoMensagem::Informacao, FMsgDocumentoPago(t.numDocOrig)});
            continue;
        }
        TgbTitulo titulo; // fresh for each title: nothing of the previous one shows
        TgbContaBancaria &conta = titulo.Cedente.ContaBancaria;
        conta.Banco.setCodigo(banco);
        titulo.Cedente.Nome = razaoSocial;
        conta.CodigoAgencia = b.agencia + S("-") + colunaRem(u"DIGAGEN").trimmed();
        conta.NumeroConta = titulo.Cedente.CodigoCedente =
            b.conta + S("-") + colunaRem(u"DIGCONTA").trimmed();

        ParametrosNossoNumero nn;
        nn.banco = banco;
        nn.convenio = b.noConvenio.trimmed();
        nn.modelo = b.modelo;
        nn.tipoCarteira = colunaRem(u"TIPOCARTEIRA").toInt();
        nn.digitoInicial = colunaRem(u"DIGITOINICIALNOSSONUM").trimmed();
        nn.comRegistro = comRegistro;
        nn.porDocumento = sessao.variante(S("VarianteNossoNumeroPorDocumento"));
        nn.codDocto = t.codDocto;
        // A bank invoicing forms no number for is refused, never printed with an empty one.
        if (!formaNossoNumero(nn).formado || !temRegraNossoNumero(banco))
            throw shell::ErroNegocio(S("Cálculo do dígito do Nosso Número não disponível para o banco ") +
                                     banco + S(" ") + conta.Banco.Nome());
        nn.sequencia = shell::FProximoNossoNumero(conexao);
        const NossoNumeroFormado formado = formaNossoNumero(nn);
        titulo.NossoNumero = formado.nossoNumero;
        if (!formado.usoDoBanco.isEmpty())
            titulo.UsodoBanco = formado.usoDoBanco;

        titulo.DataVencimento = t.vencimento;
        titulo.DataDocumento = t.emissao;
        titulo.SeuNumero = t.codDocto.trimmed();
        titulo.EspecieDocto = t.tipoDocto.trimmed();
        titulo.Carteira = carteiraImpressa;
        titulo.ComRegistro = comRegistro;
        titulo.ModeloCobranca = b.modelo;
        titulo.EspecieMoeda = S("R$");
        titulo.ValorDocumento = t.valorAberto;

        titulo.Instrucoes.clear();
        if (cad) {
            titulo.LocalPagamento = cad->texto(u"LOCALDEPAG").trimmed();
            titulo.Aceite = cad->texto(u"ACEITE").trimmed();
            for (const char16_t *inst : {u"INST1", u"INST2", u"INST3", u"INST4"}) {
                const QString texto = cad->texto(inst).trimmed();
                if (!texto.isEmpty())
                    titulo.Instrucoes << FSubstituiInstrucao(texto, t.valorAberto, p);
            }
        }
        if (p.tipoMensagemBoleta != 2) {
            const QString mensagem = p.tipoMensagemBoleta == 0   ? p.mensagemFixaBoleta.trimmed()
                                     : p.tipoMensagemBoleta == 1 ? t.observacao.trimmed()
                                                                 : QString();
            if (!mensagem.isEmpty())
                titulo.Instrucoes << mensagem;
        }

        if (const std::optional<db::Linha> c = cliente(conexao, leCliente, t.codCliente)) {
            const QString codCliente = c->texto(u"CODCLIENTE").trimmed();
            const QString nome = c->texto(u"NOME").trimmed();
            titulo.Sacado.Nome =
                sessao.variante(S("VarianteSacadoComClasse"))
                    ? codCliente + S("/") + c->texto(u"CODCLASCLI").trimmed() + S(" - ") + nome
                    : codCliente + S(" - ") + nome;
            titulo.Sacado.TipoInscricao = c->texto(u"PESSOA_FJ").trimmed() == QLatin1String("J")
                                              ? TgbPessoa::Inscricao::Juridica
                                              : TgbPessoa::Inscricao::Fisica;
            titulo.Sacado.NumeroCPFCGC = c->texto(u"CGCCPF").trimmed();
            const EnderecoSacado e = enderecoSacado(*c);
            titulo.Sacado.Endereco.Rua = e.rua;
            titulo.Sacado.Endereco.Bairro = e.bairro;
            titulo.Sacado.Endereco.CEP = e.cep.left(8);
            titulo.Sacado.Endereco.Cidade = cadastros::FNomeCidade(conexao, e.codCidade).trimmed();
            titulo.Sacado.Endereco.Estado =
                cadastros::FEstadoDaCidade(conexao, e.codCidade).trimmed().left(2);
        }
        titulo.Convenio = b.noConvenio.trimmed();

        // The stored number carries the check digit; the component keeps the bare number, from which
        // it prints "number-digit" and builds the bar code's free field.
        QString gravado = titulo.NossoNumero;
        if (banco != QLatin1String("104") || b.modelo == 2 || b.modelo == 8) {
            gravado += titulo.FCalculaDigitoNossoNumero();
        } else if (b.modelo == 9) {
            titulo.NossoNumero = shell::FZerosEsquerdaNFe(titulo.NossoNumero, 18);
            gravado = titulo.NossoNumero + titulo.FCalculaDigitoNossoNumero();
        } else if (b.modelo == 11) {
            titulo.NossoNumero =
                (comRegistro ? S("14") : S("24")) + shell::FZerosEsquerdaNFe(titulo.NossoNumero, 15);
            gravado = titulo.NossoNumero;
        }
        gravado.remove(QLatin1Char('-'));

        // The page first: a bank without a bar-code layout is refused before its title is stamped.
        titulo.IndiceImpressora = indiceImpressora;
        TFBoletaPersonal pagina;
        pagina.IndiceImpressora = indiceImpressora;
        PLegendasBoletaPersonal(titulo, pagina);
        titulo.PPreencheBoletaPersonal(pagina);

        try {
            PAtualizaDocuRecBoleta(conexao, shell::FZerosEsquerdaNFe(banco, 4), b.carteira, gravado,
                                   t.codDocto, t.tipoDocto, t.codCliente, t.codEmpresa);
        } catch (const std::exception &e) {
            saida.avisa(
                {shell::TipoMensagem::Aviso, FMsgFalhaGravacao(t.codDocto.trimmed(), textoErro(e), true)});
            continue;
        }
        saida.boleto(pagina);
    }
}

bool FExisteCadBolC(db::Conexao &conexao, const QString &codBanco)
{
    return linhaCadBolC(conexao, codBanco).has_value();
}

std::vector<PassoPreImpresso> FMontaBoletasPreImpressas(db::Conexao &conexao, const ParametrosBoletas &p,
                                                        const PedidoBoletas &pedido,
                                                        const std::vector<TituloBoleta> &titulos,
                                                        const QString &carteira, const QString &codBanco,
                                                        const LeCliente &leCliente, SaidaBoletas &saida)
{
    std::vector<PassoPreImpresso> passos;
    const std::optional<db::Linha> cad = linhaCadBolC(conexao, codBanco);
    if (!cad)
        return passos;
    const db::Resultado ped = pedidos::FLe(conexao, pedidos::Tabela::Cabecalho,
                                           {pedido.codEmpresa, S("51"), pedido.numOrdem.trimmed()});
    const Decimal acrescimo = ped.vazio() ? Decimal() : ped.primeira().decimal(u"VLRACRESCIMO");
    const QString textoAcrescimo =
        acrescimo.zero() ? QString() : shell::formataMascara(S("#,##0.00"), acrescimo);
    const bool duasLinhas = cad->inteiro(u"NUMBOLLINHAS") == 2;
    const auto coluna = [&](const QString &nome) { return int(cad->inteiro(nome)); };

    for (const TituloBoleta &t : titulos) {
        if (t.situacao == QLatin1String("2"))
            continue;
        try {
            PAtualizaDocuRecBoleta(conexao, shell::FZerosEsquerdaNFe(codBanco.left(4).trimmed(), 4), carteira,
                                   QString(), t.codDocto, t.tipoDocto, t.codCliente, t.codEmpresa);
        } catch (const std::exception &e) {
            saida.avisa(
                {shell::TipoMensagem::Aviso, FMsgFalhaGravacao(t.codDocto.trimmed(), textoErro(e), false)});
            continue;
        }
        const std::optional<db::Linha> c = cliente(conexao, leCliente, t.codCliente);
        const auto doCliente = [&](const char16_t *col) { return c ? c->texto(col).trimmed() : QString(); };
        QString sacEnd, sacCidade;
        if (c) {
            const EnderecoSacado e = enderecoSacado(*c);
            sacEnd = e.rua + S(" ") + e.bairro + S(" CEP: ") + e.cep;
            sacCidade = cadastros::FNomeCidade(conexao, e.codCidade).trimmed() + S(" CGC/CPF:") +
                        doCliente(u"CGCCPF") + S(" INSC.EST: ") + doCliente(u"INSCEST");
        }
        const QString especie = cad->texto(u"ESPECIE").trimmed();
        const QString sacCodigo = pedido.codCliente.trimmed();
        const auto inst = [&](const char16_t *col) {
            return FSubstituiInstrucao(cad->texto(col).trimmed(), t.valorAberto, p);
        };
        struct Elemento
        {
            QString nome, texto;
            QString segundaColuna; // printed again there with NumBolLinhas 2
        };
        const std::vector<Elemento> elementos = {
            {S("LOCPAG"), cad->texto(u"LOCALDEPAG").trimmed(), {}},
            {S("VENC"), dataTexto(t.vencimento), {}},
            {S("EMISSAO"), dataTexto(t.emissao), {}},
            {S("DOC"), t.codDocto.trimmed(), {}},
            {S("ESPDOC"), especie.isEmpty() ? t.tipoDocto.trimmed() : especie, {}},
            {S("ACEITE"), cad->texto(u"ACEITE").trimmed(), {}},
            {S("ESPMOE"), S("R$"), {}},
            {S("VALORTOTAL"), shell::formataMascara(kFormatoValor, t.valorAberto), {}},
            {S("INST1"), inst(u"INST1"), {}},
            {S("INST2"), inst(u"INST2"), {}},
            {S("INST3"), inst(u"INST3"), {}},
            {S("INST4"), inst(u"INST4"), {}},
            {S("ACRES"), textoAcrescimo, S("COL2ACRES")},
            {S("SACCODIGO"), sacCodigo, S("COL2SACCODIGO")},
            {S("SACNOME"), doCliente(u"NOME"), {}},
            {S("SACEND"), sacEnd, {}},
            {S("SACCIDCPFCGC"), sacCidade, {}},
        };
        for (const Elemento &e : elementos) {
            const int linhas = coluna(S("LIN") + e.nome), col = coluna(S("COL1") + e.nome);
            if (linhas == 0 && col == 0)
                continue;
            passos.push_back({linhas, col, e.texto});
            if (duasLinhas && !e.segundaColuna.isEmpty())
                passos.push_back({0, coluna(e.segundaColuna), e.texto});
        }
        passos.push_back({int(cad->inteiro(u"LINENTREBOL")), 0, QString()});
    }
    return passos;
}

} // namespace boletos
