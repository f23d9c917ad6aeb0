// The sensor engine behind reader model "0". Built over libfprint when it is available; without
// it there is no engine and creating the reader fails with the usual start-up message.
#include "LeitorBiometrico.h"

#include "shell/nucleo/ErroNegocio.h"

#ifdef CORVANE_COM_FPRINT
#include <QTimer>

#include <fprint.h>

#include <map>
#endif

namespace seguranca {

namespace {

[[noreturn]] void falhaInicio(const QString &motivo)
{
    throw shell::ErroNegocio(
        QStringLiteral("Erro ao inicializar Leitor Biomêtrico.\rVerifique se o mesmo possui seu "
                       "respectivo driver instalado e se está conectado\rErro: ") +
        motivo);
}

#ifdef CORVANE_COM_FPRINT

QString textoGError(GError *erro)
{
    const QString t = erro ? QString::fromUtf8(erro->message) : QStringLiteral("erro desconhecido");
    g_clear_error(&erro);
    return t;
}

// libfprint matches only a live finger against prints known before the scan. So each scan is an
// identification against a gallery made of the working templates and the candidates; the match it
// reports answers the comparisons that follow. A scan with nothing to compare against (the first
// enrolment placement) is a full enrolment of the device.
class LeitorFprint : public TSenhaBiometrica
{
public:
    LeitorFprint()
    {
        m_contexto = fp_context_new();
        if (!m_contexto)
            falhaInicio(QStringLiteral("contexto do leitor não criado"));
        m_relogio.setInterval(300);
        QObject::connect(&m_relogio, &QTimer::timeout, [this] { proximaLeitura(); });
    }

    ~LeitorFprint() override
    {
        m_relogio.stop();
        aguardaOperacao();
        if (m_dispositivo && fp_device_is_open(m_dispositivo))
            fp_device_close_sync(m_dispositivo, nullptr, nullptr);
        g_clear_object(&m_contexto);
    }

    bool FAtivo() const override { return m_dispositivo && fp_device_is_open(m_dispositivo); }
    int FLeitorAtual() const override { return FAtivo() ? 0 : -1; }
    int FQuantidadeLeitores() const override
    {
        if (!FAtivo())
            return 0;
        GPtrArray *lista = fp_context_get_devices(m_contexto);
        return lista ? int(lista->len) : 0;
    }
    QString PNumeroSerie() const override
    {
        return FAtivo() ? QString::fromUtf8(fp_device_get_device_id(m_dispositivo)) : QString();
    }
    QByteArray PModeloCapturado() const override { return m_ultimoModelo; }

protected:
    bool FAtivar() override
    {
        GPtrArray *lista = fp_context_get_devices(m_contexto);
        if (!lista || lista->len == 0)
            return false;
        m_dispositivo = FP_DEVICE(g_ptr_array_index(lista, 0));
        GError *erro = nullptr;
        if (!fp_device_is_open(m_dispositivo) && !fp_device_open_sync(m_dispositivo, nullptr, &erro))
            throw shell::ErroNegocio(textoGError(erro));
        m_relogio.start();
        return true;
    }

    bool FDesativar() override
    {
        m_relogio.stop();
        aguardaOperacao();
        if (m_dispositivo && fp_device_is_open(m_dispositivo)) {
            GError *erro = nullptr;
            if (!fp_device_close_sync(m_dispositivo, nullptr, &erro))
                throw shell::ErroNegocio(textoGError(erro));
        }
        return true;
    }

    bool FComparaModelos(const QByteArray &armazenado, const QByteArray &capturado) override
    {
        return !m_modeloConferido.isEmpty() && capturado == m_ultimoModelo && armazenado == m_modeloConferido;
    }

private:
    static QByteArray serializa(FpPrint *p)
    {
        guchar *dados = nullptr;
        gsize tamanho = 0;
        if (!p || !fp_print_serialize(p, &dados, &tamanho, nullptr))
            return {};
        QByteArray r(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
        g_free(dados);
        return r;
    }

    void proximaLeitura()
    {
        if (m_ocupado || !FAtivo())
            return;
        std::vector<QByteArray> modelos;
        for (const QByteArray *d : {&Digitais.Digital1, &Digitais.Digital2, &Digitais.Digital3})
            modelos.push_back(*d);
        for (const TUsuarioBiometrico &u : candidatos())
            for (const QByteArray *d : {&u.Digitais.Digital1, &u.Digitais.Digital2, &u.Digitais.Digital3})
                modelos.push_back(*d);
        GPtrArray *galeria = g_ptr_array_new_with_free_func(g_object_unref);
        m_galeria.clear();
        for (const QByteArray &m : modelos) {
            if (m.isEmpty())
                continue;
            FpPrint *p = fp_print_deserialize(reinterpret_cast<const guchar *>(m.constData()),
                                              gsize(m.size()), nullptr);
            if (!p)
                continue;
            m_galeria[p] = m;
            g_ptr_array_add(galeria, p);
        }
        m_cancelar = g_cancellable_new();
        if (galeria->len > 0) {
            m_ocupado = true;
            fp_device_identify(m_dispositivo, galeria, m_cancelar, nullptr, nullptr, nullptr,
                               &LeitorFprint::fimIdentifica, this);
        } else if (Modo == ModoCadastro) {
            m_ocupado = true;
            fp_device_enroll(m_dispositivo, fp_print_new(m_dispositivo), m_cancelar, nullptr, nullptr,
                             nullptr, &LeitorFprint::fimCadastro, this);
        }
        g_ptr_array_unref(galeria);
        if (!m_ocupado)
            g_clear_object(&m_cancelar);
    }

    static void fimIdentifica(GObject *origem, GAsyncResult *resultado, gpointer dados)
    {
        auto *self = static_cast<LeitorFprint *>(dados);
        FpPrint *conferido = nullptr;
        FpPrint *lido = nullptr;
        GError *erro = nullptr;
        const bool ok = fp_device_identify_finish(FP_DEVICE(origem), resultado, &conferido, &lido, &erro);
        const auto achado = conferido ? self->m_galeria.find(conferido) : self->m_galeria.end();
        self->m_modeloConferido = achado != self->m_galeria.end() ? achado->second : QByteArray();
        // Some devices do not hand the scan back; the matched print then stands for it.
        const QByteArray modelo = serializa(lido);
        self->m_ultimoModelo = modelo.isEmpty() ? self->m_modeloConferido : modelo;
        g_clear_object(&conferido);
        g_clear_object(&lido);
        self->terminaLeitura(ok, erro);
    }

    static void fimCadastro(GObject *origem, GAsyncResult *resultado, gpointer dados)
    {
        auto *self = static_cast<LeitorFprint *>(dados);
        GError *erro = nullptr;
        FpPrint *p = fp_device_enroll_finish(FP_DEVICE(origem), resultado, &erro);
        self->m_ultimoModelo = serializa(p);
        self->m_modeloConferido.clear();
        g_clear_object(&p);
        self->terminaLeitura(!self->m_ultimoModelo.isEmpty(), erro);
    }

    void terminaLeitura(bool ok, GError *erro)
    {
        // A failed scan (finger moved, not supported, cancelled) is no capture: the next
        // scan starts at the following tick.
        const bool falhou = erro != nullptr;
        g_clear_error(&erro);
        g_clear_object(&m_cancelar);
        m_ocupado = false;
        if (falhou || m_encerrando)
            return;
        // Called from the event loop: an error of a step goes to the form's error box.
        PCapturaNoEvento(ok);
    }

    void aguardaOperacao()
    {
        if (!m_ocupado)
            return;
        m_encerrando = true;
        g_cancellable_cancel(m_cancelar);
        while (m_ocupado)
            g_main_context_iteration(nullptr, true);
        m_encerrando = false;
    }

    FpContext *m_contexto = nullptr;
    FpDevice *m_dispositivo = nullptr;
    GCancellable *m_cancelar = nullptr;
    QTimer m_relogio;
    bool m_ocupado = false;
    bool m_encerrando = false;
    std::map<FpPrint *, QByteArray> m_galeria;
    QByteArray m_ultimoModelo;
    QByteArray m_modeloConferido;
};

#endif

} // namespace

std::unique_ptr<TSenhaBiometrica> FCriaLeitorMotor()
{
#ifdef CORVANE_COM_FPRINT
    return std::make_unique<LeitorFprint>();
#else
    falhaInicio(QStringLiteral("leitor biomêtrico não disponível nesta instalação"));
#endif
}

} // namespace seguranca
