#include "purchases/entrada/ParcelasPagar.h"

#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QString valorTexto(const Decimal &v)
{
    return shell::FFormataNumero(S("#,##0.00"), v).trimmed();
}

bool semData(const QString &texto)
{
    return shell::FDataEmBranco(texto);
}

} // namespace

QString FCampoVencParc(int i)
{
    return S("VencParc") + shell::FNumeroLinha(i);
}

QString FCampoVlrParc(int i)
{
    return S("VlrParc") + shell::FNumeroLinha(i);
}

QString FCampoDoctoFornec(int i)
{
    return S("DoctoFornec") + shell::FNumeroLinha(i);
}

shell::Recusa FPodeAbrirParcelas(const EntradaProdutos &e, bool colunaDatasIguais)
{
    if (e.preenchido(S("CodPrazo")))
        return shell::Recusa::de(S("Código do prazo informado! \rVocê não pode informar parcelas avulsas."),
                                 e.campo(S("CodPrazo")).habilitado ? S("CodPrazo") : QString());
    if (shell::FValorDigitado(e.texto(S("TotalNf")), 2).zero())
        return shell::Recusa::de(S("É necessário informar o valor total da nota."));
    if (semData(e.texto(S("Dt_Emissao"))))
        return shell::Recusa::de(S("É necessário informar a data de emissão."), S("Dt_Emissao"));
    if (semData(e.texto(S("Dt_Entrada"))))
        return shell::Recusa::de(S("É necessário informar a data de entrada."), S("Dt_Entrada"));
    if (!colunaDatasIguais)
        return shell::Recusa::de(
            S("Antes de continuar favor atualizar base de dados, para criar os campos necessários."));
    return {};
}

QString FFocoAposParcelas(const EntradaProdutos &e)
{
    const auto pode = [&](const char *n) { return e.campo(S(n)).habilitado && e.campo(S(n)).visivel; };
    if (pode("Serie"))
        return S("Serie");
    if (pode("ModeloNF"))
        return S("ModeloNF");
    if (pode("ContaCxa")) {
        if (pode("EspecieNF"))
            return S("EspecieNF");
        if (pode("Dt_Emissao"))
            return S("Dt_Emissao");
    }
    return {};
}

QString FPerguntaParcelaSemVencimento(VarianteParcelasPagar variante, int n)
{
    return S("A %1ª parcela não poderá ser gravada a menos que seja informada a sua %2!\rDeseja informa-la "
             "agora ?")
        .arg(n)
        .arg(variante == VarianteParcelasPagar::Entrada ? S("Data de Vencimento") : S("data de vencimento"));
}

ModeloParcelasPagar::ModeloParcelasPagar(VarianteParcelasPagar v) : variante(v)
{
    habilitada[0] = true;
}

int ModeloParcelasPagar::larguraDocumento() const
{
    return variante == VarianteParcelasPagar::Entrada ? 15 : 20;
}

QDate ModeloParcelasPagar::dataDaLinha(int i) const
{
    return shell::FDataDoTexto(linhas[std::size_t(i)].vencimento.trimmed());
}

void ModeloParcelasPagar::carrega(const std::array<ParcelaEntrada, kParcelasPagar> &parcelas)
{
    for (int i = 0; i < kParcelasPagar; ++i) {
        const ParcelaEntrada &p = parcelas[std::size_t(i)];
        shell::LinhaParcela &l = linhas[std::size_t(i)];
        l.vencimento = semData(p.vencimento) ? shell::kVencimentoEmBranco : p.vencimento;
        l.valor = p.valor.zero() ? QString() : valorTexto(p.valor);
        l.documento = p.doctoFornec.left(larguraDocumento());
    }
    PCamposEnabled(99);
}

void ModeloParcelasPagar::PCamposEnabled(int n)
{
    if (n >= 1 && n <= 11)
        habilitada[std::size_t(n)] = true;
    else if (n == 99)
        for (int i = 1; i < kParcelasPagar; ++i)
            if (shell::FValorDigitado(linhas[std::size_t(i)].valor, 2) > Decimal())
                habilitada[std::size_t(i)] = true;
}

void ModeloParcelasPagar::PCamposNaoEnabled(int n)
{
    for (int i = std::max(n, 2) - 1; i < kParcelasPagar; ++i)
        habilitada[std::size_t(i)] = false;
}

void ModeloParcelasPagar::PCamposLimpa()
{
    for (shell::LinhaParcela &l : linhas)
        l = shell::LinhaParcela{};
}

ModeloParcelasPagar::SaidaData ModeloParcelasPagar::FSaidaVencimento(int i, const QDate &hoje, int anoBase)
{
    SaidaData r;
    shell::LinhaParcela &l = linhas[std::size_t(i)];
    const QString campo = FCampoVencParc(i);
    if (!semData(l.vencimento)) {
        QString suspeita;
        QString completa;
        try {
            completa = shell::FCompletaData(l.vencimento.trimmed(), hoje, anoBase, suspeita);
        } catch (const std::exception &) {
            completa.clear();
        }
        const QDate d = shell::FDataDoTexto(completa);
        if (!d.isValid()) {
            l.vencimento = shell::kVencimentoEmBranco;
            r.recusa = shell::Recusa::de(kMsgDataInvalidaParcela, campo);
            r.passou = false;
            return r;
        }
        l.vencimento = completa;
        if (!suspeita.isEmpty())
            r.recusa.avisa(suspeita, shell::TipoMensagem::Aviso, S("Alerta"));
        if (referencia.isValid() && d < referencia) {
            // Refused and cleared, yet the next row opens as for a passed date.
            l.vencimento = shell::kVencimentoEmBranco;
            const QString texto =
                variante == VarianteParcelasPagar::ImportacaoNFe
                    ? S("Data de vencimento não pode ser menor que data de emissão da NF!")
                : pelaEntrada ? S("Data de vencimento não pode ser menor que a data de entrada da NF!")
                              : S("Data de vencimento não pode ser menor que a data de emissão da NF!");
            std::vector<shell::Aviso> avisos = r.recusa.avisos;
            r.recusa = shell::Recusa::de(texto, campo);
            r.recusa.avisos = avisos;
        }
    }
    if (i == 0) {
        PCamposEnabled(1);
        return r;
    }
    if (const shell::Recusa ordem = FValidaDatas(i + 1)) {
        r.recusa = ordem;
        r.passou = false;
        return r;
    }
    PCamposEnabled(i + 1);
    return r;
}

shell::Recusa ModeloParcelasPagar::FValidaDatas(int n)
{
    const int iN = n - 1;
    if (iN < 0 || iN >= kParcelasPagar || semData(linhas[std::size_t(iN)].vencimento))
        return {};
    const QDate dn = dataDaLinha(iN);
    if (!dn.isValid())
        return {};
    for (int r = 1; r <= n; ++r) {
        if (semData(linhas[std::size_t(r - 1)].vencimento))
            continue;
        const QDate dr = dataDaLinha(r - 1);
        if (!dr.isValid())
            continue;
        if (!datasIguais && r != n && dr >= dn) {
            linhas[std::size_t(iN)].vencimento = shell::kVencimentoEmBranco;
            return shell::Recusa::de(
                S("A data de vencimento da %1º parcela deve ser maior do que a da %2ª parcela.")
                    .arg(n)
                    .arg(r),
                FCampoVencParc(iN), shell::TipoMensagem::Informacao);
        }
        if (datasIguais && dr > dn) {
            linhas[std::size_t(iN)].vencimento = shell::kVencimentoEmBranco;
            return shell::Recusa::de(
                S("A data de vencimento da %1º parcela deve ser maior ou igual ultima parcela informada.")
                    .arg(n),
                FCampoVencParc(iN), shell::TipoMensagem::Informacao);
        }
    }
    return {};
}

shell::Recusa ModeloParcelasPagar::FValidaDocumento(int i)
{
    shell::LinhaParcela &l = linhas[std::size_t(i)];
    const QString doc = l.documento.trimmed();
    if (doc.isEmpty())
        return {};
    for (int k = 0; k < kParcelasPagar; ++k)
        if (k != i && linhas[std::size_t(k)].documento.trimmed() == doc) {
            l.documento.clear();
            return shell::Recusa::de(kMsgDocumentoJaDigitado, FCampoDoctoFornec(i));
        }
    return {};
}

shell::Recusa ModeloParcelasPagar::BtOkClick(const QStringList &jaCadastrados,
                                             const shell::Respostas &respostas,
                                             std::array<ParcelaEntrada, kParcelasPagar> &parcelas)
{
    respostas.recomeca();
    vencimentoPedido = false;
    const bool entrada = variante == VarianteParcelasPagar::Entrada;
    for (int i = 0; i < kParcelasPagar; ++i) {
        const shell::LinhaParcela &l = linhas[std::size_t(i)];
        const QString doc = l.documento.trimmed();
        if (entrada && !doc.isEmpty() && jaCadastrados.contains(doc))
            return shell::Recusa::de(S("Documento da parcela %1 já cadastrado.").arg(i + 1),
                                     FCampoDoctoFornec(i));
        const Decimal v = shell::FValorDigitado(l.valor, 2);
        if (v < Decimal())
            return shell::Recusa::de(S("A parcela %1 esta com valor menor que zero!").arg(i + 1),
                                     FCampoVlrParc(i));
        if (i == 0 && v.zero() && (entrada || !semData(l.vencimento)))
            return shell::Recusa::de(S("A parcela 1 não pode ser zero!"), FCampoVlrParc(0));
    }
    if (entrada) {
        if (shell::FArredonda(2, soma()) != shell::FArredonda(2, alvo))
            return shell::Recusa::de(kMsgTotalParcelasNota, {}, shell::TipoMensagem::Informacao);
    } else if (soma() != alvo) {
        return shell::Recusa::de(kMsgTotalParcelasNFe, FCampoVlrParc(0), shell::TipoMensagem::Informacao);
    }
    if (const shell::Recusa r = FValidaDatas(6))
        return r;
    for (int i = 0; i < kParcelasPagar; ++i) {
        shell::LinhaParcela &l = linhas[std::size_t(i)];
        if (!semData(l.vencimento) || shell::FValorDigitado(l.valor, 2).zero())
            continue;
        if (respostas.pergunta(FPerguntaParcelaSemVencimento(variante, i + 1))) {
            vencimentoPedido = true;
            return shell::Recusa::semTexto(FCampoVencParc(i));
        }
        l.valor.clear();
    }
    shell::POrganizaLinhas(linhas);
    if (!semData(linhas[0].vencimento) && !semData(linhas[1].vencimento)) {
        const QDate d1 = dataDaLinha(0), d2 = dataDaLinha(1);
        const bool errada = datasIguais ? d2 < d1 : d2 <= d1;
        if (errada) {
            linhas[0].vencimento = shell::kVencimentoEmBranco;
            return shell::Recusa::de(
                datasIguais ? S("A data de vencimento da 1º parcela deve ser menor ou igual a 2º "
                                "parcela ")
                            : S("A data de vencimento da 1º parcela deve ser menor que a 2º parcela "),
                FCampoVencParc(0), shell::TipoMensagem::Informacao);
        }
    }
    // Only an accepted Ok hands the rows back.
    for (int i = 0; i < kParcelasPagar; ++i) {
        const shell::LinhaParcela &l = linhas[std::size_t(i)];
        ParcelaEntrada &p = parcelas[std::size_t(i)];
        p.vencimento = semData(l.vencimento) ? QString() : l.vencimento.trimmed();
        p.valor = shell::FArredonda(2, shell::FValorDigitado(l.valor, 2));
        p.doctoFornec = l.documento.trimmed();
    }
    return {};
}

bool ModeloParcelasPagar::FEscFecha()
{
    if (shell::FValorDigitado(linhas[0].valor, 2).zero()) {
        PCamposLimpa();
        PCamposNaoEnabled(1);
        return true;
    }
    return soma() > Decimal();
}

} // namespace compras
