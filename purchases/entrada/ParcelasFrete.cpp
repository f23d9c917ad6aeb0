#include "purchases/entrada/ParcelasFrete.h"

#include "purchases/entrada/ConhecimentoFrete.h"

#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

bool semData(const QString &texto)
{
    return shell::FDataEmBranco(texto);
}

} // namespace

QString FCampoVencimentoFrete(int i)
{
    return S("Vencimento") + shell::FNumeroLinha(i);
}

QString FCampoValorFrete(int i)
{
    return S("Vlrparc") + shell::FNumeroLinha(i);
}

ModeloParcelasFrete::ModeloParcelasFrete()
{
    habilitada[0] = true;
}

void ModeloParcelasFrete::carrega(const std::array<ParcelaEntrada, kParcelasFrete> &parcelas)
{
    for (int i = 0; i < kParcelasFrete; ++i) {
        const ParcelaEntrada &p = parcelas[std::size_t(i)];
        shell::LinhaParcela &l = linhas[std::size_t(i)];
        l.vencimento = semData(p.vencimento) ? shell::kVencimentoEmBranco : p.vencimento;
        l.valor = p.valor.zero() ? QString() : shell::FFormataNumero(S("#,##0.00"), p.valor).trimmed();
        if (i > 0)
            habilitada[std::size_t(i)] = !semData(p.vencimento);
    }
}

shell::Recusa ModeloParcelasFrete::FSaidaVencimento(int i, const QDate &hoje, int anoBase)
{
    shell::LinhaParcela &l = linhas[std::size_t(i)];
    const QString campo = FCampoVencimentoFrete(i);
    if (semData(l.vencimento)) {
        l.vencimento = shell::kVencimentoEmBranco;
        for (int k = i + 1; k < kParcelasFrete; ++k)
            habilitada[std::size_t(k)] = false;
        return {};
    }
    QString suspeita, completa;
    try {
        completa = shell::FCompletaData(l.vencimento.trimmed(), hoje, anoBase, suspeita);
    } catch (const std::exception &) {
        completa.clear();
    }
    const QDate d = shell::FDataDoTexto(completa);
    if (!d.isValid()) {
        l.vencimento = shell::kVencimentoEmBranco;
        return shell::Recusa::de(kMsgDataInvalidaFrete, campo);
    }
    l.vencimento = completa;
    shell::Recusa r;
    if (!suspeita.isEmpty())
        r.avisa(suspeita, shell::TipoMensagem::Aviso, S("Alerta"));
    if (i == 0) {
        if (emissao.isValid() && d < emissao) {
            l.vencimento = shell::kVencimentoEmBranco;
            shell::Recusa x = shell::Recusa::de(kMsgVencimentoFreteAntesEmissao, campo);
            x.avisos = r.avisos;
            return x;
        }
    } else {
        for (int m = 0; m < i; ++m) {
            const QDate dm = shell::FDataDoTexto(linhas[std::size_t(m)].vencimento.trimmed());
            if (dm.isValid() && dm >= d) {
                l.vencimento = shell::kVencimentoEmBranco;
                shell::Recusa x = shell::Recusa::de(
                    S("A data de vencimento da %1º parcela deve ser maior do que a da %2ª parcela.")
                        .arg(i + 1)
                        .arg(m + 1),
                    campo, shell::TipoMensagem::Informacao);
                x.avisos = r.avisos;
                return x;
            }
        }
    }
    if (i + 1 < kParcelasFrete)
        habilitada[std::size_t(i + 1)] = true;
    return r;
}

shell::Recusa ModeloParcelasFrete::BtOkClick(std::array<ParcelaEntrada, kParcelasFrete> &parcelas)
{
    for (int i = 0; i < kParcelasFrete; ++i) {
        shell::LinhaParcela &l = linhas[std::size_t(i)];
        const Decimal v = shell::FValorDigitado(l.valor, 2);
        if (!semData(l.vencimento) && v <= Decimal()) {
            l.valor.clear();
            return shell::Recusa::de(kMsgValorParcelaFreteZero, FCampoValorFrete(i));
        }
        if (semData(l.vencimento) && v > Decimal()) {
            l.vencimento = shell::kVencimentoEmBranco;
            return shell::Recusa::de(kMsgParcelaFreteSemVencimento, FCampoVencimentoFrete(i));
        }
        if (i + 1 < kParcelasFrete && semData(l.vencimento) &&
            !semData(linhas[std::size_t(i + 1)].vencimento)) {
            l = linhas[std::size_t(i + 1)];
            linhas[std::size_t(i + 1)] = shell::LinhaParcela{};
        }
    }
    for (int i = 0; i < kParcelasFrete; ++i) {
        const shell::LinhaParcela &l = linhas[std::size_t(i)];
        parcelas[std::size_t(i)] = {semData(l.vencimento) ? QString() : l.vencimento.trimmed(),
                                    shell::FArredonda(2, shell::FValorDigitado(l.valor, 2)),
                                    {}};
    }
    return {};
}

void ModeloParcelasFrete::BtLimparClick()
{
    for (shell::LinhaParcela &l : linhas)
        l = shell::LinhaParcela{};
    for (int i = 1; i < kParcelasFrete; ++i)
        habilitada[std::size_t(i)] = false;
}

bool ModeloParcelasFrete::FEscFecha()
{
    if (shell::FValorDigitado(linhas[0].valor, 2) <= Decimal() && semData(linhas[0].vencimento))
        return true;
    BtLimparClick();
    return false;
}

void PAplicaParcelasFrete(EntradaProdutos &e, const std::array<ParcelaEntrada, kParcelasFrete> &parcelas)
{
    e.parcelasFrete = parcelas;
    CampoEntrada &venc = e.campo(S("VencFreteConh"));
    if (!semData(parcelas[0].vencimento)) {
        venc.habilitado = false;
        if (e.campo(S("FreteConhec")).habilitado)
            e.foco = S("FreteConhec");
    } else {
        venc.habilitado = true;
        e.foco = S("VencFreteConh");
    }
    VencFreteConhChange(e);
}

} // namespace compras
